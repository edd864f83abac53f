/*
 * Turns a sorting layer's name into its value, and binds a drawable's layer and order to fields.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/Fields.h"

namespace engine {

SortingLayer SortingLayerNamed(std::string_view name)
{
    SortingLayer layer{};
    ParseValue(name, layer);
    return layer;
}

void Drawable::Describe(Fields& fields)
{
    fields.Bind("layer", m_Layer);
    fields.Bind("order", m_Order);
}

} // namespace engine

/*
 * Binds the fields that Image and PieGraph describe before their own.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"

namespace engine {

void Graphic::Describe(Fields& fields)
{
    fields.Bind("color", m_Color);
    fields.Bind("blocks", m_Blocks);
}

} // namespace engine

/*
 * Reads the curve as text and parses it; empty text leaves the present curve in place.
 */
#include "engine/ui/TextCurve.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(TextCurve);

void TextCurve::Describe(Fields& fields)
{
    std::string keys;
    fields.Bind("curve", keys);
    fields.Bind("strength", m_Strength);
    if (!keys.empty())
        m_Curve = Curve::Parse(keys);
}

} // namespace engine

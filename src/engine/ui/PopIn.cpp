/*
 * Times an object's appearance from the moment it is enabled. The stored start time gives a
 * progress from 0 to 1, from which scale and opacity are worked out afresh whenever they are asked
 * for.
 */
#include "engine/ui/PopIn.h"

#include "engine/motion/Ease.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(PopIn);

void PopIn::Describe(Fields& fields)
{
    fields.Bind("popScale", m_StartScale);
    fields.Bind("popSeconds", m_Seconds);
    fields.Bind("popDelay", m_Delay);
}

void PopIn::OnEnable()
{
    m_ShownAt = World::Time();
}

float PopIn::Progress() const
{
    const float elapsed = static_cast<float>(World::Time() - m_ShownAt) - m_Delay;
    // A running delay gives a negative time, which clamps to 0 and keeps the object transparent. A
    // duration of zero counts as finished once the delay is over.
    return elapsed >= m_Seconds ? 1 : Clamp01(elapsed / m_Seconds);
}

float PopIn::DrawnScale() const
{
    return Mix(m_StartScale, 1.0f, Eased(Ease::OutBack, Progress()));
}

// Fully there by half time, so that the spring is seen.
float PopIn::DrawnOpacity() const
{
    return Clamp01(Progress() * 2);
}

} // namespace engine

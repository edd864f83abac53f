/*
 * Turns a finger's position into a value, and the value into a fill and a handle position. Touches
 * only write the value; watching it is what redraws, so a value set by other code shows in the
 * same way. Both directions use the same track, which keeps the handle under the finger.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields)
{
    Selectable::Describe(fields);
    fields.Bind("value", Value);
    fields.Bind("min", m_Min);
    fields.Bind("max", m_Max);
    fields.Bind("wholeNumbers", m_WholeNumbers);
    BIND_OPTIONAL(fields, Fill, Handle);
}

void Slider::OnCreate()
{
    Watch(Value, [this] { Show(); });
}

void Slider::SetRange(float min, float max)
{
    m_Min = min;
    m_Max = std::max(min, max);
    Value = std::clamp(Value.Get(), m_Min, m_Max);
    // The same value can be another share of a new range: 5 is half of 0 to 10 but a quarter of 0
    // to 20. Hence Show is called outright.
    Show();
}

Rect Slider::Track() const
{
    // The track is shorter by half a handle at either end, so the handle stays inside the
    // rectangle.
    return Object().LocalRect().Grown({Handle ? -Handle->Size().x / 2 : 0, 0});
}

void Slider::MoveTo(Vec2 point)
{
    const Rect track = Track();
    // A track without width would make the division below fail.
    if (!IsUsable() || track.Size().x <= 0)
        return;
    const Vec2 local = Object().WorldTransform().Inverse() * point;
    // On a track of 200, a finger 50 from the left in a range of 0 to 10 gives 2.5. Beyond the
    // ends the value stays at the limit.
    const float value = Mix(m_Min, m_Max, Clamp01((local.x - track.min.x) / track.Size().x));
    Value = m_WholeNumbers ? float(RoundToInt(value)) : value;
}

void Slider::Show()
{
    const float share = m_Max > m_Min ? Clamp01((Value - m_Min) / (m_Max - m_Min)) : 0;
    if (Fill)
        Fill->SetFillAmount(share);
    if (Handle)
        Handle->SetLocalPosition({Track().At({share, 0}).x, Handle->LocalPosition().y});
}

} // namespace engine

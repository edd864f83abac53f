#include "engine/ui/Selectable.h"

#include "engine/motion/Ease.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr Color kDisabledOutline = Color::Hex(0x6f6f7b);
constexpr float kSpringSeconds = 0.18f;
// A control loses this much of its longer side, within a limit for small ones.
constexpr float kSinkPixels = 14;
constexpr float kDeepestSink = 0.1f;

} // namespace

void Selectable::Describe(Fields& fields)
{
    fields.Bind("interactable", m_Interactable);
    fields.Bind("pressScale", m_PressedScale);
}

Color Selectable::LabelOutline(Color own) const
{
    return m_Interactable ? own : kDisabledOutline;
}

void Selectable::OnPointerDown(const PointerEvent&)
{
    m_Pressed = m_Interactable;
}

void Selectable::LetGo()
{
    if (std::exchange(m_Pressed, false))
        m_ReleasedAt = World::Time();
}

void Selectable::OnDisable()
{
    m_Pressed = false;
    m_ReleasedAt = -1;
}

float Selectable::DrawnScale() const
{
    const float spring = m_Pressed ? 0 : static_cast<float>(World::Time() - m_ReleasedAt) / kSpringSeconds;
    const Vec2 size = Object().Size();
    // One that spans the screen is a backdrop, and would bare its edges.
    if (spring >= 1 || size.x >= kScreenSize.x)
        return 1;
    const float bySize = 1 - std::min(kSinkPixels / std::max({size.x, size.y, 1.0f}), kDeepestSink);
    return Mix(m_PressedScale < 0 ? bySize : m_PressedScale, 1.0f, Eased(Ease::OutBack, spring));
}

} // namespace engine

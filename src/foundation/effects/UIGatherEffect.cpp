/*
 * Play duplicates the sample m_Count times, and each copy runs its own chain of tweens: out to a
 * random point, a rest, on to the end point, then its destruction. With the default times a copy
 * lives for 0.2 + 0.3 + 5 = 5.5 seconds.
 */
#include "foundation/effects/UIGatherEffect.h"

#include "engine/core/Random.h"
#include "engine/motion/Look.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"

namespace Pelcro {
namespace {

Vec2 RandomPointOfDisc(float radius)
{
    const Vec2 direction = UnitVector(Random::Range(0.0f, 360.0f));
    // The square root spreads the points evenly over the area: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the disc.
    return direction * radius * std::sqrt(Random::Value());
}

} // namespace

REGISTER_COMPONENT(UIGatherEffect);

void UIGatherEffect::Describe(Fields& fields)
{
    BIND(fields, m_Sample, m_Count, m_Range, m_CreatSpeed, m_StopTime, m_Speed, m_CreatEase, m_Ease, m_RandomSize);
}

void UIGatherEffect::Play(Vec2 startPos, Vec2 endPos, Action action)
{
    for (int i = 0; i < m_Count; ++i) {
        const Vec2 scattered = startPos + RandomPointOfDisc(m_Range);
        SceneObject& icon = Duplicate(m_Sample, Object());
        icon.SetWorldPosition(startPos);
        icon.SetScale(Random::Range(m_RandomSize.x, m_RandomSize.y));
        TweenMove(icon, scattered, m_CreatSpeed)
            .Ease(m_CreatEase)
            .Next(TweenMove(icon, endPos, m_Speed).Delay(m_StopTime).Ease(m_Ease))
            .Then(i == 0 ? action : nullptr)
            .Then([&icon] { icon.Destroy(); });
    }
}

} // namespace Pelcro

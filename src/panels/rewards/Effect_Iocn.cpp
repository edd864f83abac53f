/*
 * Sets an icon swinging without end and, apart from that, switches a hint object on and off from
 * two clip events. The bound type picks the motion once, at start, while the second event also
 * hands control to whoever left an action.
 */
#include "panels/rewards/Effect_Iocn.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"

namespace Pelcro {
namespace {

constexpr float kSwingSeconds = 0.08f;
constexpr float kLargest = 1.2f;
constexpr float kSmallest = 0.8f;
constexpr float kWiggleDegrees = 10;

} // namespace

REGISTER_COMPONENT(Effect_Iocn);

void Effect_Iocn::Describe(Fields& fields)
{
    BIND(fields, type);
    BIND_OPTIONAL(fields, m_LevelupHintRoot, Icon);
    BIND_ACTION(fields, EffectIocnShow);
    BIND_ACTION(fields, EffectIocnHead);
}

void Effect_Iocn::OnStart()
{
    if (type != kStill && Icon)
        ObjMoEffect(Icon);
}

void Effect_Iocn::ObjMoEffect(Target icon) const
{
    // The icon is put at one end first, so the yoyo covers the whole range: scale 1.2 to 0.8, or
    // -10 to 10 degrees.
    Tween swing;
    if (type == kPulse) {
        icon->SetScale(kLargest);
        swing = TweenScale(icon, kSmallest, kSwingSeconds);
    } else {
        icon->SetAngle(-kWiggleDegrees);
        swing = TweenRotate(icon, kWiggleDegrees, kSwingSeconds);
    }
    swing.Ease(Ease::Linear).Loops(Tween::kForever, LoopType::Yoyo);
}

void Effect_Iocn::EffectIocnShow()
{
    if (m_LevelupHintRoot)
        m_LevelupHintRoot->SetActive(true);
}

void Effect_Iocn::EffectIocnHead()
{
    if (m_LevelupHintRoot)
        m_LevelupHintRoot->SetActive(false);
    // Emptied before the call, so a repeated event runs nothing and an action set meanwhile is
    // kept.
    if (const Action waiting = std::exchange(action, nullptr))
        waiting();
}

} // namespace Pelcro

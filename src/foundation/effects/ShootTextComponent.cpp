/*
 * Holds the state of one floating number and applies the scale and alpha that it is given. SetInfo
 * has to come before OnStart, which picks the animation from the info and lists the parts to be
 * scaled.
 */
#include "foundation/effects/ShootTextComponent.h"

#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace Pelcro {
namespace {

constexpr int kNormalState = 1;
constexpr int kBurstState = 2;

} // namespace

REGISTER_COMPONENT(ShootTextComponent);

void ShootTextComponent::OnCreate()
{
    canvasGroup = Get<CanvasGroup>();
}

void ShootTextComponent::OnStart()
{
    childTransformGroup = Object().Children();
    for (const Ref<SceneObject>& child : childTransformGroup)
        sizeDeltaGroup.push_back(child->Size());
    // None gets the burst state too.
    Get<Animator>()->SetInteger("state", info.animationType == TextAnimationType::Normal ? kNormalState : kBurstState);
}

void ShootTextComponent::SetInfo(const ShootTextInfo& request)
{
    info = request;
    delayMoveTime = World::Time() + request.delayMoveTime;
}

void ShootTextComponent::ChangeScale(double scale)
{
    // Working from the recorded sizes keeps calls from compounding: 0.6 applied twice gives 0.6,
    // not 0.36.
    for (size_t i = 0; i < childTransformGroup.size(); ++i)
        childTransformGroup[i]->SetSize(sizeDeltaGroup[i] * static_cast<float>(scale));
}

void ShootTextComponent::ChangeAlpha(float alpha)
{
    canvasGroup->SetAlpha(alpha);
}

} // namespace Pelcro

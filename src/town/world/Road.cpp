/*
 * Plays the flashes that run along the town's roads. A RoadEffect sets off its children's
 * animators one after another and then emits OnEffectFinished; a Road decides by m_Type whether to
 * start one effect, all of them, or a chain. The chain hangs on listeners added in Init, so Init
 * must run before PlayRoadEffects.
 */
#include "town/world/Road.h"

#include "data/Player.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "tutorial/TutorialSteps.h"

namespace Pelcro {
namespace {

constexpr float kFlashAlpha = 0.3f;
constexpr float kFlashSeconds = 0.075f;

} // namespace

REGISTER_COMPONENT(RoadEffect);
REGISTER_COMPONENT(Road);

void RoadEffect::Describe(Fields& fields)
{
    BIND(fields, m_Speed);
}

void RoadEffect::OnCreate()
{
    // Every child needs an Animator, and the order of the children is the order of the flash.
    for (const Ref<SceneObject>& child : Object().Children())
        m_RoadAnimators.push_back(child->Get<Animator>());
}

Routine RoadEffect::Play(bool isOn)
{
    for (const Ref<Animator>& animator : m_RoadAnimators) {
        animator->SetBool("Play", isOn);
        // The wait follows the last child too, so four children at 0.05 report the end after about
        // 0.2 seconds.
        co_await Seconds(m_Speed);
    }
    OnEffectFinished.Emit();
}

void Road::Describe(Fields& fields)
{
    BIND(fields, m_Type, RoadEffectList);
    BIND_OPTIONAL(fields, FX_Road);
    BIND_ACTION(fields, Init);
    BIND_ACTION(fields, PlayRoadEffects);
}

void Road::Init()
{
    WatchUntil(
        Player().TutorialStepValue, [](int step) { return step > TutorialSteps::kSecondCustomer; },
        [this] { m_Tutorial = false; });
    // A chained road needs at least four effects: 0 starts 1 and 2, and 1 starts 3.
    if (m_Type != kChained)
        return;

    // The road forks after its first stretch, and one branch goes on.
    Listen(RoadEffectList[0]->OnEffectFinished, [this] {
        Play(1);
        Play(2);
    });
    Listen(RoadEffectList[1]->OnEffectFinished, [this] { Play(3); });
}

void Road::PlayRoadEffects()
{
    if (FX_Road) {
        // Ends a fade still running, so that two do not fight over the alpha. The flash rises to
        // 0.3 and is gone after 0.15 seconds.
        KillTweens(FX_Road);
        TweenFade(FX_Road, kFlashAlpha, kFlashSeconds).Next(TweenFade(FX_Road, 0, kFlashSeconds));
    }
    // A chained road starts only the first here; its listeners start the rest.
    const int count = m_Type == kAllAtOnce ? RoadEffectList.Count() : 1;
    for (int effect = 0; effect < count; ++effect)
        Play(effect);
}

void Road::Play(int effect)
{
    RoadEffectList[effect]->Start(RoadEffectList[effect]->Play(true));
}

} // namespace Pelcro

/*
 * Play runs a timeline of three one-second stages on a single reused icon. The icon first flies to
 * the focus point while scaling to 0.8, Shine then switches the effect on at one second, and
 * FlyHome sends the icon on at two seconds, so the action runs about three seconds after Play. The
 * effect instance is made on the first Play and kept for later ones.
 */
#include "foundation/effects/UIFocusEffect.h"

#include "engine/assets/TemplateAsset.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/MusicMgr.h"
#include "foundation/assets/SpriteMgr.h"

namespace Pelcro {
namespace {

// Flying in, shining and flying on each take this long.
constexpr float kStageSeconds = 1;
constexpr float kFocusSize = 0.8f;
constexpr int kLeastShownAmount = 2;

} // namespace

REGISTER_COMPONENT(UIFocusEffect);

void UIFocusEffect::Describe(Fields& fields)
{
    BIND(fields, m_Sample, m_StartSize, m_EndSize, m_FocusPos, m_EffectRoot, Effect_DefaultReward, m_SmileText);
    BIND_OPTIONAL(fields, bk_BG);
}

void UIFocusEffect::Play(Vec2 startPos, Vec2 endPos, int exp, Action action, int)
{
    SpriteMgr::UnloadMoneySprite();
    if (!m_Effect)
        m_Effect = Instantiate(Effect_DefaultReward, m_EffectRoot, Activation::Held);
    // On a replay this is the instance from the last run, so it is switched off until Shine.
    m_Effect->SetActive(false);

    m_SmileText->SetActive(exp >= kLeastShownAmount);
    m_SmileText->SetText(std::to_string(exp));
    m_Sample->SetWorldPosition(startPos);
    m_Sample->SetScale(m_StartSize);
    m_Sample->SetActive(true);

    // The action credits a reward, so no step may end with a deactivation.
    TweenScale(m_Sample, kFocusSize, kStageSeconds);
    TweenMove(m_Sample, kScreenSize / 2.0f + m_FocusPos, kStageSeconds);
    Later(kStageSeconds, [this] { Shine(); });
    Later(2 * kStageSeconds, [=, this] { FlyHome(endPos, action); });
}

void UIFocusEffect::Shine()
{
    PlaySound(Sounds::kLevelUp);
    m_Effect->SetActive(true);
}

void UIFocusEffect::FlyHome(Vec2 endPos, Action action)
{
    m_Effect->SetActive(false);
    TweenScale(m_Sample, m_EndSize, kStageSeconds);
    // The tween belongs to this component and not to m_Sample, because its callback deactivates
    // m_Sample before it runs the action.
    TweenMove(m_Sample, endPos, kStageSeconds).OwnedBy(this).Then([this, action] {
        m_Sample->SetActive(false);
        if (action)
            action();
        if (bk_BG)
            bk_BG->SetActive(false);
    });
}

} // namespace Pelcro

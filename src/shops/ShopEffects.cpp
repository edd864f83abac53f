/*
 * Creates and drives the decorations of a shop: the shower of gold with its figure, the glows of
 * two boosts, the flying goods and the upgrade marker. ShowPlot calls MakeShopEffects once the
 * plot is open; until then the gold effect and the glows are null, which PlayGoldEffect and
 * WatchBoosts allow for. The goods effect is built on first use instead and then kept.
 */
#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/MusicMgr.h"
#include "foundation/effects/AdsEffectController.h"
#include "foundation/effects/BuildingEffect.h"
#include "foundation/effects/EffectMgr.h"
#include "foundation/effects/ParabolaEffect.h"
#include "foundation/effects/ShootTextProController.h"
#include "panels/shop/UI_ShopInfo.h"
#include "shops/Shop.h"
#include "town/CDMgr.h"
#include "town/rules/ShopRules.h"

namespace Pelcro::Shopping {
namespace {

// Just over the plot and its cover.
constexpr int kGlowOrder = -497;
constexpr float kTakingsPause = 0.4f;

} // namespace

void Shop::MakeShopEffects()
{
    SceneObject& gold = Instantiate(m_CustomerGoldTemplate, m_CustomerGoldRoot);
    m_GoldEffect = gold.Get<BuildingEffect>();
    m_ShootText = gold.GetInChildren<ShootTextProController>();

    const auto makeGlow = [this](const TemplatePtr& glow) {
        const Ref<AdsEffectController> made = Instantiate(glow, m_AdsEffectRoot).Get<AdsEffectController>();
        // The order is relative to the shop's own: with an m_NormalOrder of 1000 the glow is drawn
        // at 503.
        made->Init(m_NormalLayer, m_NormalOrder + kGlowOrder);
        return made;
    };
    m_ShopServiceUpEffect = makeGlow(m_ShopServiceUpTemplate);
    m_ShopProduceUpEffect = makeGlow(m_ShopProduceUpTemplate);

    // Both roots move to the middle of the plot, and what hangs under them is placed from there:
    // the glows made above and the goods effect made later.
    const Vec2 middle = Sprite_Land->Object().LocalPosition();
    m_AdsEffectRoot->SetLocalPosition(middle);
    m_GoodsEffectRoot->SetLocalPosition(middle);
}

void Shop::WatchBoosts()
{
    Watch(CDMgr::GetCDNum(TimerName::kServiceBoost), [this](float secondsLeft) {
        // The countdown is watched whether or not the shop is open, so the glow may not exist yet.
        if (m_ShopServiceUpEffect)
            m_ShopServiceUpEffect->SetActive(secondsLeft > 0);
    });
    Watch(CDMgr::GetCDNum(TimerName::kDoubleIncome), [this](float secondsLeft) {
        if (IsOpen())
            Sprite_Goldx2->SetActive(secondsLeft > 0);
    });
}

void Shop::PlayGoldEffect(const std::string& value, bool cirt)
{
    // m_ShootText is fetched together with m_GoldEffect, so this one test covers both.
    if (!m_GoldEffect)
        return;
    m_GoldEffect->Play();
    PlaySound(Sounds::kGoldShower);
    m_ShootText->SetDelayMoveTime(kTakingsPause);
    m_ShootText->textAnimationType = cirt ? TextAnimationType::Burst : TextAnimationType::Normal;
    m_ShootText->CreatShootText(value, Sprite_Land, cirt ? TextPosType::Cirt : TextPosType::Normal);
}

void Shop::GoodsIncreaseEffect(bool isOn)
{
    // Switching off does not build an effect merely to stop it.
    if (!isOn) {
        if (m_GoodsIncreaseEffect)
            m_GoodsIncreaseEffect->Stop();
        return;
    }
    if (!m_GoodsIncreaseEffect)
        m_GoodsIncreaseEffect =
            Instantiate(EffectMgr::Instance().Effect_GoodsIncrease, m_GoodsEffectRoot).Get<ParabolaEffect>();
    // Repeated calls with true let a running effect go on rather than start it again.
    if (!m_GoodsIncreaseEffect->isPlaying)
        m_GoodsIncreaseEffect->PlayEffect(m_SupplyPos, goodsOffset, Sprite_Land, true);
}

void Shop::GoodsDecreaseEffect()
{
    m_ShopInfo->GoodsDecreaseEffect();
}

void Shop::PlayClickAnimation()
{
    TweenPunchScale(Sprite_Building, -0.1f, 0.2f);
}

// The marker of the cheapest upgrade takes every other turn, so that it does not nag.
void Shop::UpdateDetection()
{
    if (!IsBound() || !IsOpen())
        return;
    // While the ids match, successive calls give true, false, true. Once they differ the result is
    // false at once, so the marker does not linger on a shop that is no longer the cheapest.
    m_LevelupHintShow = m_ShopId == APPStaticFunction::shopIds && !m_LevelupHintShow;
    m_LevelupHint->SetActive(m_LevelupHintShow);
}

} // namespace Pelcro::Shopping

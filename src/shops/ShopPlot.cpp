/*
 * Takes a plot from locked, through collecting smiles and ready to build, to an open shop, and
 * shows each stage. The saved m_LandState drives it: methods here change the record, and the watch
 * set in SetUpPlot answers with ShowPlot. Smiles come in through SmileIncreaseEffect and
 * AddSmiles, and the watch on their count moves the plot on at m_UnlockSmile. UnlockShop takes the
 * gold and opens the shop, while OpenNextLand starts the plots with the next land id.
 */
#include "ads/AnalyticsMgr.h"
#include "engine/core/Numbers.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/effects/EffectMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/shop/UI_ShopInfo.h"
#include "shops/LandEffect.h"
#include "shops/Shop.h"
#include "town/DataMgr.h"
#include "tutorial/Panel_Dialog.h"
#include "tutorial/TutorialMgr.h"

namespace Pelcro::Shopping {
namespace {

constexpr std::string_view kWhyTheyFrown = "1#78";
constexpr std::string_view kHowToPlease = "1#79";

constexpr int kCoverPicture = -1;
constexpr int kFinestPaving = 4;
constexpr Color kUnbuiltTint{1, 1, 1, 0.4f};

void ShowIfAny(SpriteRenderer& renderer, SpritePtr sprite)
{
    // A missing sprite switches the renderer off. The test has to come before the move, which
    // empties the pointer.
    renderer.SetEnabled(sprite != nullptr);
    renderer.SetSprite(std::move(sprite));
}

} // namespace

void Shop::SetUpPlot()
{
    ShowIfAny(*Sprite_LandLocked, SpriteMgr::GetLandSpriteById(GetCurrentMapId(), kCoverPicture, Land_Type));
    if (!IsOpen()) {
        // Land id 0 keeps the m_UnlockSmile it already has. The figure must be settled before Init
        // hands it to the land effect.
        if (m_LandId > 0)
            m_UnlockSmile = m_ShopProperty->smile;
        m_LandEffect = Instantiate(m_LandEffectTemplate, m_LandEffectRoot).Get<LandEffect>();
        m_LandEffect->Init(m_ShopId, m_LandId, m_LandEffectSize, m_UnlockSmile);
        Watch(m_ShopData->m_LandUnlockSmile, [this](int smiles) {
            // The test of the state makes this happen once: SetLandState leaves CollectingSmiles,
            // and later changes of the count are ignored.
            if (State() != LandState::CollectingSmiles || smiles < m_UnlockSmile)
                return;
            SetLandState();
            if (Constants().newEnabled == 1)
                ShowNews();
        });
    }
    // Comes after the land effect is made, because ShowPlot writes to it in every state but Open.
    Watch(m_ShopData->m_LandState, [this](LandState state) { ShowPlot(state); });
}

void Shop::SetLandSprite()
{
    // Prosperity 2 gives paving 2, and 7 gives 4.
    const int paving = std::min(Player().Prosperity.Get(), kFinestPaving);
    ShowIfAny(*Sprite_Land, SpriteMgr::GetLandSpriteById(GetCurrentMapId(), paving, Land_Type));
}

void Shop::ShowPlot(LandState state)
{
    Sprite_LandLocked->SetActive(state == LandState::CollectingSmiles || state == LandState::ReadyToBuild);
    Sprite_Land->SetColor(state == LandState::Open ? kWhite : kUnbuiltTint);
    if (state != LandState::Open) {
        m_LandEffect->m_ActiveState = state;
        return;
    }
    // A shop that was already open at set-up has no land effect. Emptying the member as well keeps
    // it from pointing at a destroyed object.
    if (m_LandEffect)
        std::exchange(m_LandEffect, nullptr)->Object().Destroy();
    m_ShopInfo->SetActive(true);
    m_LevelupHintRoot->SetActive(false);
    MakeShopEffects();
}

void Shop::SetLandState()
{
    // Only a plot that is collecting may move on, so a call cannot skip a locked plot ahead or set
    // an open one back.
    if (State() == LandState::CollectingSmiles)
        m_ShopData->m_LandState = LandState::ReadyToBuild;
}

bool Shop::CheckLandState() const
{
    // The next land may start when no shop with this land id is still short of ReadyToBuild and a
    // higher land id exists. If two shops share land 3 and one is still collecting, the answer is
    // false. The comparison relies on the order of the LandState values.
    const auto& shops = Hub().m_ShopList;
    const auto holdsUpStage = [this](const Ref<Shop>& shop) {
        return shop->m_LandId == m_LandId && shop->State() < LandState::ReadyToBuild;
    };
    const auto comesLater = [this](const Ref<Shop>& shop) { return shop->m_LandId > m_LandId; };
    return TutorialMgr::IsCanSave() && std::ranges::none_of(shops, holdsUpStage) &&
           std::ranges::any_of(shops, comesLater);
}

bool Shop::CheckLandState(int landId)
{
    // Stricter than the other overload, since shops that are merely ready to build do not pass. A
    // land id that no shop has gives true.
    return std::ranges::all_of(Hub().m_ShopList,
                               [landId](const Ref<Shop>& shop) { return shop->m_LandId != landId || shop->IsOpen(); });
}

void Shop::OpenNextLand()
{
    if (!CheckLandState())
        return;
    // Only locked plots are changed, so one that is further on is not set back when this runs
    // again.
    for (const Ref<Shop>& shop : Hub().m_ShopList)
        if (shop->m_LandId == m_LandId + 1 && shop->State() == LandState::Locked)
            DataMgr::GetShopDataById(shop->m_ShopId)->m_LandState = LandState::CollectingSmiles;
}

// The state is tested before SpendGold, so a second call returns without reaching the gold.
void Shop::UnlockShop()
{
    // A shop is built once, and paid for once.
    if (State() == LandState::Open || !Hub().SpendGold(m_ShopProperty->price))
        return;
    m_ShopData->m_LandState = LandState::Open;
    PlayBuildEffect(true);
    // So that the day's report lists it, even without a sale.
    Hub().DailyIncome(m_ShopId, 0);
    ReportLater(AnalyticsMgr::OnLevel_ShopAnalytics);
    ReportLater(AnalyticsMgr::OnAdsNumAnalytics, m_ShopId, 1);
}

void Shop::SmileIncreaseEffect(int exp)
{
    // The smiles are counted when the effect runs this action, not when it is launched. The plot
    // may have moved on by then, which is why AddSmiles tests the state itself.
    const Action land = Guarded([this, exp] { AddSmiles(exp); });
    if (exp < 0)
        EffectMgr::Instance().SmileDecreaseEffect(m_GoodsEffectRoot, smileOffset, m_StandbyPos, land);
    else
        EffectMgr::Instance().SmileIncreaseEffect(m_GoodsEffectRoot, smileOffset, m_StandbyPos, land);
}

void Shop::AddSmiles(int exp)
{
    if (State() != LandState::CollectingSmiles)
        return;
    // The count stays between 0 and the largest int: 3 smiles and an exp of -5 leave 0.
    m_ShopData->m_LandUnlockSmile = std::max(0, SaturatingAdd(m_ShopData->m_LandUnlockSmile.Get(), exp));
    // The exchange stands last, so dialogOpened is set only when the dialog is really about to be
    // shown. It prevents a second one before the dialog's callback has set CustomerAngryTrigger.
    if (exp < 0 && !Player().CustomerAngryTrigger && !std::exchange(dialogOpened, true))
        ExplainFrowns();
}

void Shop::ExplainFrowns()
{
    UIMgr::ShowPanel<Panel_Dialog>({{{kWhyTheyFrown, NpcType::Skeleton_Dog}, {kHowToPlease, NpcType::Img_Mouse}},
                                    [] { Player().CustomerAngryTrigger = true; }},
                                   UIMgr::OverHud());
}

void Shop::ShowNews()
{
    if (TutorialMgr::IsCanSave())
        Start(Hub().OnNewsWaitForTutorialEnd(m_ShopId));
}

} // namespace Pelcro::Shopping

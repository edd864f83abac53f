#include "town/DataMgr.h"

#include "ads/store/Panel_IAPGift.h"
#include "ads/videos/Panel_AdSupplySucceed.h"
#include "data/tables/OfferTables.h"
#include "foundation/LanguageMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Evaluate.h"
#include "panels/hud/Panel_Status.h"
#include "panels/rewards/Panel_EndOfDay.h"
#include "panels/rewards/Panel_GameTips_l.h"
#include "panels/shop/Panel_News.h"
#include "shops/ShopTexts.h"
#include "tutorial/Panel_Dialog.h"
#include "tutorial/TutorialMgr.h"

namespace Pelcro {
namespace {

constexpr std::string_view kPlotReady = "1#56";
constexpr float kRatingPromptDelay = 2;

} // namespace

bool DataMgr::IsScreenBusy() const
{
    return TutorialMgr::Instance().m_OnTutorial || GameMgr::m_OnMapGuide || UIFocusEffectShowing;
}

Routine DataMgr::WaitForFreeScreen()
{
    while (IsScreenBusy())
        co_await EndOfFrame();
}

void DataMgr::ShowLevelUp()
{
    GameTipsPanelShowing = true;
    Start(WaitForTutorialEnd());
}

// The level-up popup. A town that has just loaded asks before its HUD is up. Each level owed is shown in turn, and a
// request that finds them all taken lets the screen go.
Routine DataMgr::WaitForTutorialEnd()
{
    while (IsScreenBusy() || ShopPanelShowing || !UIMgr::UIOpened<Panel_Status>())
        co_await EndOfFrame();
    if (UIMgr::UIOpened<Panel_GameTips_l>())
        co_return;
    if (Panel_GameTips_l::IsOwed())
        UIMgr::ShowPanel<Panel_GameTips_l>(UIMgr::OverHud());
    else
        GameTipsPanelShowing = false;
}

// The day's report.
Routine DataMgr::WaitForMapGuideEnd()
{
    co_await WaitForFreeScreen();
    if (!UIMgr::UIOpened<Panel_EndOfDay>())
        UIMgr::ShowPanel<Panel_EndOfDay>({.Date = CurrentTown().Date, .MusicOn = true}, UIMgr::OverHud());
}

Routine DataMgr::OnNewsWaitForTutorialEnd(int shopId)
{
    co_await WaitForFreeScreen();
    const std::string news = LanguageMgr::GetTranstion(kPlotReady, ShopTexts::Name(shopId));
    UIMgr::ShowPanel<Panel_News>({{news}, shopId, Player().MapIndex}, UIMgr::OverHud());
}

// The gift's manager introduces it. The HUD runs this, and may outlive the town.
Routine DataMgr::OnDialogWaitForTutorialEnd()
{
    if (std::exchange(dialogOn, true))
        co_return;
    const Ref<DataMgr> hub = this;
    // The gift being introduced. One that runs out before the dialog is read takes the HUD on to the next, which
    // this dialog does not introduce.
    const int giftLevel = Player().IAPGiftLevel;
    const auto offerStands = [giftLevel] { return Player().IAPGiftLevel == giftLevel && Panel_IAPGift::IsGiftLeft(); };
    // The flag stays up while the request lives: here until it is made, then in each copy of it, waiting in line or on
    // the dialog. It drops when the last is gone, whether the dialog has been read, dropped, replaced in line or never
    // asked for.
    std::shared_ptr<void> request(nullptr, [hub](void*) {
        if (hub)
            hub->dialogOn = false;
    });
    while (hub && IsScreenBusy())
        co_await EndOfFrame();
    if (!hub || !offerStands())
        co_return;
    const IAPGift_Property& gift = *IAPGift_Data::GetIAPGift_DataByID(Player().IAPGiftLevel);

    const std::string name = LanguageMgr::GetTranstion(Direct_Data::GetDirect_DataByID(gift.managers)->directName);
    const DialogInfo line(gift.dialog, gift.managers, {name, ToText(gift.displayTime / 3600)});
    const Action openGift = Guarded([request = std::move(request), offerStands] {
        if (!offerStands())
            return;
        UIMgr::ShowPanel<Panel_IAPGift>();
        Player().IapGiftTriggerDictionary.GetOrAdd(Player().IAPGiftLevel) = true;
    });
    UIMgr::ShowPanel<Panel_Dialog>({{line}, openGift}, UIMgr::OverHud());
}

void DataMgr::ShowSupplySucceed()
{
    Start(OnSupplyWaitForTutorialEnd());
}

Routine DataMgr::OnSupplyWaitForTutorialEnd()
{
    co_await WaitForFreeScreen();
    if (!UIMgr::UIOpened<Panel_AdSupplySucceed>())
        UIMgr::ShowPanel<Panel_AdSupplySucceed>(UIMgr::OverHud());
}

void DataMgr::ShowPanelEvaluate()
{
    After(kRatingPromptDelay, [] {
        UIMgr::ShowPanel<Panel_Evaluate>(UIMgr::OverHud());
        ++Player().EvaluateTimes;
    });
}

} // namespace Pelcro

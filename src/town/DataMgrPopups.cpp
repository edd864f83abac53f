#include "town/DataMgr.h"

#include "tutorial/TutorialMgr.h"

#include "foundation/LanguageMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Evaluate.h"
#include "panels/rewards/Panel_EndOfDay.h"
#include "panels/rewards/Panel_GameTips_l.h"
#include "panels/shop/Panel_News.h"
#include "shops/ShopTexts.h"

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

// The level-up popup.
Routine DataMgr::WaitForTutorialEnd()
{
    while (IsScreenBusy() || ShopPanelShowing)
        co_await EndOfFrame();
    if (!UIMgr::UIOpened<Panel_GameTips_l>())
        UIMgr::ShowPanel<Panel_GameTips_l>(UIMgr::OverHud());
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

// LATER(ads): define OnDialogWaitForTutorialEnd (gift-offer dialog; it runs on the HUD, so it must end if this hub
// goes)

void DataMgr::ShowSupplySucceed()
{
    Start(OnSupplyWaitForTutorialEnd());
}

Routine DataMgr::OnSupplyWaitForTutorialEnd()
{
    co_await WaitForFreeScreen();
    // LATER(ads): unless it is open, show Panel_AdSupplySucceed over the HUD
}

void DataMgr::ShowPanelEvaluate()
{
    After(kRatingPromptDelay, [] {
        UIMgr::ShowPanel<Panel_Evaluate>(UIMgr::OverHud());
        ++Player().EvaluateTimes;
    });
}

} // namespace Pelcro

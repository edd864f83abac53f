/*
 * Sets up the loaded town and keeps its regular checks going. Init starts the buildings, the level
 * watches, the day clock and the customers one after another, then the repeated checks, the
 * tutorial and the earnings clock. From then on, changes to the saved player reach popups and
 * unlocks through the watches, while the day's tasks and the main quest are looked at every few
 * seconds.
 */
#include "town/DataMgr.h"

#include "ads/store/Panel_AdsFree.h"
#include "engine/scene/Fields.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Menu.h"
#include "panels/rewards/Panel_GameTips_l.h"
#include "shops/Shop.h"
#include "shops/customers/AIMgr.h"
#include "shops/station/Station.h"
#include "staff/research/Goverment.h"
#include "tasks/events/FireBalloon.h"
#include "town/MapEnvironment.h"
#include "town/rules/ShopRules.h"
#include "town/rules/TaskRules.h"
#include "town/world/Factory.h"
#include "town/world/Miracle_Diamond.h"
#include "town/world/Ornamental.h"
#include "town/world/Railway.h"
#include "town/world/RoadSign.h"

namespace Pelcro {
namespace {

constexpr float kDailyItemsPeriod = 5;
constexpr float kUpgradeHintPeriod = 30;

} // namespace

REGISTER_COMPONENT(DataMgr);

void DataMgr::Describe(Fields& fields)
{
    BIND(fields, m_Goverment, m_Environment);
    BIND(fields, m_ShopList);
    BIND(fields, m_Station, m_Railway);
    BIND(fields, m_Factory, m_Diamond, m_Ornamental, m_RoadSign);
    BIND_OPTIONAL(fields, m_FireBalloon);
}

void DataMgr::Init()
{
    MainQuestNotice = !Player().taskFinished;
    ShopDataInit();
    m_Goverment->Init();
    m_Station->Init();
    m_Factory->Init();
    PlayerLevelInit();
    m_Diamond->Init();
    m_Railway->Init();
    m_RoadSign->Init();
    DayTimeInit();
    GameMgr::GetCurrentAIMgr()->Init();
    m_Ornamental->Init();
    m_Environment->Init();
    Repeat(0, kDailyItemsPeriod, [this] { UpdateDailyItems(); });
    Repeat(0, kUpgradeHintPeriod, [this] { UpdateDetection(); });
    TutorialInit();
    EarnInit();
    SciensTotalAttInfo();
}

void DataMgr::FireBalloonInit() const
{
    // The binding is optional, so a town may have no balloon.
    if (m_FireBalloon)
        m_FireBalloon->Init();
}

void DataMgr::PlayerLevelInit()
{
    // The level is recorded as owed first, because the routine behind ShowLevelUp opens the popup
    // only if it finds one owed.
    Listen(Player().Level.Changed(), [this] {
        Panel_GameTips_l::Owe(Player().Level);
        ShowLevelUp();
    });
    // Levels reached in the last town that it had no time to show.
    if (Panel_GameTips_l::IsOwed())
        ShowLevelUp();
    Watch(Player().Level, [](int level) {
        // A level that jumps past the threshold still unlocks managers, and losing levels does not
        // lock them again.
        if (level >= Constants().managerUnlockLevel)
            Player().ManagerUnlocked = true;
    });
    Watch(Player().AdsNumTotal, [](int watched) {
        // Equality keeps the panel from returning with each later video.
        if (watched == Constants().adsfreeActiveTiming)
            UIMgr::ShowPanel<Panel_AdsFree>(UIMgr::OverHud());
    });
}

void DataMgr::UpdateDailyItems()
{
    PlayerData& player = Player();
    TakeUpToday();
    // Storing the new date keeps the next run, five seconds on, from clearing the tasks again.
    if (const DateTime today = GameToday(); player.CurrentLoginDateTime != today) {
        APPStaticFunction::TaskClear();
        player.CurrentLoginDateTime = today;
    }
    if (const auto menu = UIMgr::GetUI<Panel_Menu>())
        menu->RedDotInfo();
    if (player.taskFinished)
        MainQuestNotice = false;
    else
        TaskMainData();
}

void DataMgr::UpdateDetection()
{
    APPStaticFunction::m_ShopList();
}

} // namespace Pelcro

// The HUD's dots and tips, which mark what the player can do next, and the boss's button.

#include "panels/hud/Panel_Menu.h"

#include "data/Staffing.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/assets/SpriteMgr.h"
#include "town/CDMgr.h"
#include "town/DataMgr.h"
#include "town/rules/BossRules.h"
#include "town/rules/LevelRules.h"
#include "town/rules/ManagerRules.h"
#include "town/rules/TaskRules.h"
#include "town/world/Ornamental.h"

namespace Pelcro {
namespace {

// Looks at a map's values and ignores its keys. The search stops at the first hit, and an empty
// map gives false, which leaves the mark hidden.
template <class Map, class Test>
bool AnyValue(const Map& map, Test test)
{
    return std::ranges::any_of(map, [test](const auto& entry) { return test(entry.second); });
}

// An open shop asks for attention when no manager is found for it, or when its manager is below
// kMaxStars and the town's gold covers the next star.
bool NeedsStaffing(const ShopData& shop)
{
    if (!shop.IsOpen())
        return false;
    const Found<ManagerData> manager = GetManagerData(shop.m_CurrentManager);
    // The missing manager has to be tested first, because the other half reads through the
    // pointer.
    return !manager ||
           (manager->m_IsStudyNum < kMaxStars && CurrentTown().Gold >= NextStarPrice(shop.m_CurrentManager));
}

// A finished activity counts at once. An open one counts when enough managers are idle: with
// managersCount at 3, two idle managers leave the tip hidden and three show it.
bool NeedsAttention(const std::shared_ptr<ActivityData>& activity)
{
    return activity->m_Status == ActivityStatus::Done ||
           (activity->m_Status == ActivityStatus::Open && CountIdleManagers() >= activity->Row().managersCount);
}

bool CanClaim(const std::shared_ptr<TaskDayData>& task)
{
    return task->taskState == DailyTaskState::Claimable;
}

bool CanOpen(const DailyTaskReward_Property& chest)
{
    // A chest is ready once the day's task count reaches its own, and stops counting when its id
    // is among those already awarded.
    return Player().TaskDayNum >= chest.count && !Player().TaskDayAwardNumId.Contains(chest.id);
}

bool CanSign(const SigninItemData& day)
{
    return day.m_State == SignInState::Missed || day.m_State == SignInState::DueToday;
}

bool IsReached(const LoginReward_Property& milestone)
{
    return Player().LoginRewardCount >= milestone.count;
}

bool CanUnlockNextTown()
{
    // Walks the towns by id from 0 and decides on the first locked one, so a later town is not
    // considered even if this one is out of reach. With no locked town left the answer is false.
    for (int id = 0; id < Player().MapDatas.Count(); ++id) {
        if (GetMapdataById(id)->Status != TownStatus::Locked)
            continue;
        const Map_Property& town = *Map_Data::GetMap_DataByID(id);
        // The level limit comes from the locked town's row, but the price from the row of the town
        // the player is in now.
        return Player().Level >= town.levelLimit && town.IsAvailable() &&
               CurrentTown().Gold >= CurrentMapRow().LockedGold;
    }
    return false;
}

} // namespace

void Panel_Menu::RedDotInfo()
{
    Boss_ObjTips();
    NpcManagerTpis();
    OrnamentalItemTips();
    ActivityTips();
    redDotSignin_Obj->SetActive(AnyValue(Player().SignInDictionary, CanSign));
    GetScienceOnRedDot();
    MapTpis_Obj->SetActive(CanUnlockNextTown());

    // The exchange reads the flag and clears it in one step. What follows therefore runs once for
    // each time isRed is set, and repeated refreshes do not pile up watchers on LoginReward.
    if (!std::exchange(isRed, false))
        return;
    TaskRedDot();
    Watch(Player().LoginReward, [this] {
        if (std::ranges::any_of(LoginReward_Data::LoginRewardDataArray, IsReached))
            redDotSignin_Obj->SetActive(true);
    });
}

// ---- Dots ----

void Panel_Menu::RedDotShow(RedDot redDot, bool act)
{
    // Any value other than these two is ignored.
    if (redDot == RedDot::redDotTask)
        redDotTask_Obj->SetActive(act);
    else if (redDot == RedDot::redDotSignin)
        redDotSignin_Obj->SetActive(act);
}

void Panel_Menu::TaskRedDot()
{
    redDotTask_Obj->SetActive(AnyValue(Player().isTaskDayID, CanClaim) ||
                              std::ranges::any_of(DailyTaskReward_Data::DailyTaskRewardDataArray, CanOpen));
}

void Panel_Menu::GetScienceOnRedDot()
{
    std::string target;
    for (const Achievement_Property& achievement : Achievement_Data::AchievementDataArray)
        APPStaticFunction::Achievement(achievement.id, target);
    // The text left in target is not read. The loop goes through the achievements first, and the
    // dot then depends on HasClaimableAchievement alone.
    redDotScience_Obj->SetActive(APPStaticFunction::HasClaimableAchievement());
}

// ---- Tips ----

void Panel_Menu::MenuTips()
{
    // Four tips are put out but two are worked out again below. The manager and map tips stay
    // hidden until RedDotInfo next runs.
    for (const Ref<SceneObject>& tip : {OrnamentalTpis_Obj, ActivityTpis_Obj, ManagerTpis_Obj, MapTpis_Obj})
        tip->SetActive(false);
    OrnamentalItemTips();
    ActivityTips();
}

void Panel_Menu::NpcManagerTpis()
{
    ManagerTpis_Obj->SetActive(Player().Level >= Constants().managerUnlockLevel &&
                               AnyValue(CurrentTown().Shops, NeedsStaffing));
}

void Panel_Menu::OrnamentalItemTips()
{
    // Below the unlock level the tip is left as it is, not hidden, so it relies on MenuTips having
    // cleared it.
    if (Player().Level >= Constants().ornamentalUnlockLevel)
        OrnamentalTpis_Obj->SetActive(Hub().m_Ornamental->m_Enough);
}

void Panel_Menu::ActivityTips()
{
    ActivityTpis_Obj->SetActive(Player().Level >= Constants().activityUnlock_Level &&
                                AnyValue(CurrentTown().Activitys, NeedsAttention));
}

int Panel_Menu::ActivityNpcNum()
{
    return CountIdleManagers();
}

BigInt Panel_Menu::StarGold(int npcId)
{
    return NextStarPrice(npcId);
}

void Panel_Menu::ShowQuestArrow(bool isOn)
{
    QuestEffect_Obj->SetActive(isOn && Player().Level >= Constants().mainQuestUnlockLevel);
}

void Panel_Menu::ShowSettlementBtn(bool isOn)
{
    DailySettlement_Btn->SetActive(isOn);
}

// ---- The boss ----

void Panel_Menu::Boss_ObjTips()
{
    if (GetShopCount() < Constants().bossShopNum || Player().Level < TownLevels().bossActiveLevel)
        return;
    // The timer is added only if none is found, so the frequent calls from RedDotInfo do not
    // restart the boss's cooldown.
    if (!CDMgr::GetTimesCD(TimerName::kBoss)) {
        CDMgr::AddTimesCD(TimerName::kBoss, Constants().bossTimeCD, false);
        APPStaticFunction::NpcBossCD();
    }
    // Without this check a refresh would call for a second boss while one is still in town.
    if (!APPStaticFunction::boss_Obj)
        APPStaticFunction::BossAppear();
}

// Here hp is whether the button and its bar are shown, and f is how full the bar is.
void Panel_Menu::Boss_ObjHP(float f, bool hp)
{
    Boss_Btn->SetActive(hp);
    bossBar_Img->SetActive(hp);
    bossBar_Img->SetFillAmount(f);
    const int kind = APPStaticFunction::bossId;
    // With no boss chosen there is no row to read. The button and bar are already set by then, so
    // hiding them works without a boss.
    if (kind == kNoId)
        return;
    // The boss's exp is a multiplier on what the player's level needs: 1.5 at a level that takes
    // 200 gives 300, shown as x300.
    const float reward = Boss_Data::GetBoss_DataByIndex(kind)->exp * static_cast<float>(PlayerLevelRow().exp);
    ExpNum_Text->SetText("x" + std::to_string(ToInt(reward)));
    Boss_Img->SetSprite(SpriteMgr::GetBossSpriteId(kind));
}

} // namespace Pelcro

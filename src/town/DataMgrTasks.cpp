/*
 * Keeps the counters of daily tasks, the notice for main quests and the sign-in reward. Counters
 * are created at zero on first use, whether they are read or raised, and signing in raises one of
 * them too.
 */
#include "town/DataMgr.h"

#include "data/tables/TaskTables.h"
#include "engine/core/Numbers.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Menu.h"
#include "town/rules/TaskRules.h"

namespace Pelcro {

void DataMgr::SetTaskDayNumId(int taskId, int num)
{
    int& count = Player().TaskDayNumId.GetOrAdd(taskId, 0);
    // The dot is asked for while the count is still zero, so this test must come before the
    // addition. Without a menu on screen the count still rises.
    if (const auto menu = UIMgr::GetUI<Panel_Menu>(); menu && count == 0)
        menu->RedDotShow(RedDot::redDotTask, true);
    count = SaturatingAdd(count, num);
}

int DataMgr::GetTaskDayNumId(int taskId)
{
    return Player().TaskDayNumId.GetOrAdd(taskId, 0);
}

void DataMgr::TaskMainData()
{
    // Until the quest panel has offered something, the notice stays on to lead the player there.
    if (Player().taskMain.empty())
        return;
    bool anyClaimable = false;
    for (auto& [id, quest] : Player().taskMain) {
        // The loop doesn't stop at the first claimable quest, because each one has to be measured
        // afresh.
        APPStaticFunction::MeasureQuest(quest);
        anyClaimable |= quest.IsClaimable();
    }
    MainQuestNotice = anyClaimable;
}

void DataMgr::GetSigninReward()
{
    PlayerData& player = Player();
    const LoginReward_Property& reward = *LoginReward_Data::GetLoginReward_DataByID(player.LoginReward);
    // A reward of another type pays nothing here, but the day still counts as claimed.
    if (reward.type == Currency::Diamond)
        GainDiamond(reward.number);
    else if (reward.type == Currency::Gold)
        GainGold(reward.number);
    player.NextRewardDate = GameTimeStamp().Date().AddDays(1);
    m_LoginRewardGot = true;
    SetTaskDayNumId(DailyCounter::kSignedIn, 1);
    // The day wraps to zero after the last: in a cycle of 7, day 5 leads to 6 and day 6 to 0. The
    // reward row was fetched above, before this moves on.
    player.LoginReward = player.LoginReward + 1 < SigninItemData::kDaysInCycle ? player.LoginReward + 1 : 0;
}

} // namespace Pelcro

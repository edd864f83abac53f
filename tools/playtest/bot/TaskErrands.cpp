// Claiming quests, daily tasks, achievements and sign-in days; the document office; company activities.

#include "data/Staffing.h"
#include "data/tables/TaskTables.h"
#include "engine/ui/Button.h"
#include "playtest/Sight.h"
#include "playtest/bot/Errand.h"
#include "tasks/activities/ActivityShop.h"
#include "tasks/documents/DocumentRules.h"
#include "tasks/documents/ToolShop.h"
#include "town/DataMgr.h"
#include "town/rules/TaskRules.h"
#include "tutorial/TutorialMgr.h"

#include <fmt/format.h>

namespace playtest {
namespace {

using namespace Pelcro;

// Some lists step aside while their reward flies, and then come back.
constexpr double kRewardSeconds = 2;

// Gathers the live buttons of exactly this name under the panel, in the order the tree yields
// them. When OnPanel finds no such panel the list is simply empty, so callers need no check of
// their own.
std::vector<Ref<SceneObject>> LiveButtons(std::string_view panel, std::string_view name)
{
    std::vector<Ref<SceneObject>> buttons;
    if (const Ref<SceneObject> root = OnPanel(panel))
        for (const Ref<Button>& button : root->GetAllInChildren<Button>())
            if (button->Object().Name() == name && IsLive(button->Object()))
                buttons.push_back(button->Object());
    return buttons;
}

// Searches anew on each call and taps only the first match, so a caller can repeat it while the
// list changes under it. False means that nothing was tapped and no time was spent; callers loop
// on it, ignore it or throw.
bool ClaimFirst(Hands& hands, std::string_view panel, std::string_view name)
{
    const std::vector<Ref<SceneObject>> buttons = LiveButtons(panel, name);
    if (buttons.empty())
        return false;
    hands.Tap(buttons.front());
    hands.Wait(kRewardSeconds);
    return true;
}

// The result of ClaimFirst is ignored on purpose of the listing: ListClaims also sends this errand
// when there are no quests at all, and then opening the panel is all it does.
void ClaimQuest(Hands& hands)
{
    hands.Open("Panel_MainQuest", "Quest_Btn");
    ClaimFirst(hands, "Panel_MainQuest", "GetRewardBtn");
}

// The HUD's dot also lights for a task that has only just begun.
bool HasDailyReward()
{
    const PlayerData& player = Player();
    // A task without a count has not been started, and one without a record has not been claimed.
    // With task.count at 3, a count of 3 or 4 is done and 2 is not.
    const auto isDone = [&](const DailyTask_Property& task) {
        const int* count = player.TaskDayNumId.Find(task.id);
        const auto* record = player.isTaskDayID.Find(task.id);
        return task.IsShown() && count && *count >= task.count &&
               (!record || (*record)->taskState != DailyTaskState::Claimed);
    };
    // Chests go by the day's total: one that asks for 40 is earned from 40 on, until its id
    // appears among those already awarded.
    const auto isEarned = [&](const DailyTaskReward_Property& chest) {
        return player.TaskDayNum >= chest.count && !player.TaskDayAwardNumId.Contains(chest.id);
    };
    return std::ranges::any_of(DailyTask_Data::DailyTaskDataArray, isDone) ||
           std::ranges::any_of(DailyTaskReward_Data::DailyTaskRewardDataArray, isEarned);
}

void ClaimDailies(Hands& hands)
{
    hands.Open("Panel_TaskDay_l", "DailyTask_Btn");
    // Ends when no live button is left. The chests are looked up only afterwards, so they are seen
    // as the panel stands once every task has been claimed.
    while (ClaimFirst(hands, "Panel_TaskDay_l", "taskGet_Btn")) {
    }
    // The list is taken once, but each chest's Halo is checked when its turn comes. The Halo hangs
    // under the chest's parent, not under the button itself.
    for (const Ref<SceneObject>& chest : LiveButtons("Panel_TaskDay_l", "Chest_Btn")) {
        if (IsLive(chest->Parent()->Find("Halo"))) {
            hands.Tap(chest);
            hands.Wait(kRewardSeconds);
        }
    }
}

void ClaimAchievement(Hands& hands)
{
    hands.Open("Panel_GameCareer", "Achievement_Btn");
    hands.Tap("Panel_GameCareer/Ach_Btn");
    // A missing button is an error here, unlike for quests, because the errand is listed only when
    // HasClaimableAchievement has said that there is something to claim.
    if (!ClaimFirst(hands, "Panel_GameCareer", "Award_Btn"))
        throw Hindrance("no achievement offers its reward");
}

void SignIn(Hands& hands)
{
    hands.Open("Panel_SignIn", "SignIn_Btn");
    hands.Tap("Panel_SignIn/SignIn_Btn");
}

// Lists a claim only if the level has unlocked its feature and the player's data shows something
// to do there, so that no errand is spent on looking.
void ListClaims(Errands& errands)
{
    const int level = Player().Level;
    const auto& opens = Constants();
    const auto& quests = Player().taskMain;
    const bool questIsDone = std::ranges::any_of(quests, [](const auto& entry) { return entry.second.IsClaimable(); });
    if (level >= opens.mainQuestUnlockLevel && (quests.empty() || questIsDone))
        errands.push_back({"quests", "quest", ClaimQuest});
    if (level >= opens.dailyTaskUnlockLevel && HasDailyReward())
        errands.push_back({"daily tasks", "daily tasks", ClaimDailies});
    if (level >= opens.achievementUnlockLevel && APPStaticFunction::HasClaimableAchievement())
        errands.push_back({"career", "achievement", ClaimAchievement});
    const bool dayIsDue = std::ranges::any_of(
        Player().SignInDictionary, [](const auto& entry) { return entry.second.m_State == SignInState::DueToday; });
    if (level >= opens.signInUnlockLevel && dayIsDue)
        errands.push_back({"calendar", "sign-in", SignIn});
}

void OpenOffice(Hands& hands)
{
    // The office is entered through its ToolShop in the town, not through a HUD button as the
    // panels above are.
    hands.Open("Panel_TaskRandom", Hub().Object().GetInChildren<ToolShop>());
}

// Diamonds are kept for managers, and the last document cannot be passed over.
bool WouldAccept(const TaskRandomData& task)
{
    return task.ExpendTaskType != eToolType::Diamond && Documents::CanPay(task.ExpendTaskType, Documents::CostOf(task));
}

void AnswerDocument(Hands& hands)
{
    OpenOffice(hands);
    // Only the first entry of the dictionary is judged, and only once the office is open. One that
    // WouldAccept turns down is passed over with next_Btn.
    if (!WouldAccept(*Player().playerTaskRandomDic.begin()->second)) {
        hands.Tap("Panel_TaskRandom/next_Btn");
    } else {
        hands.Tap("Panel_TaskRandom/Confirm_Btn");
        // Some documents show GetConfirm_Btn after the confirmation; without a live one,
        // AddConfirm_Btn is tapped instead. After a claim the wait below comes on top of
        // ClaimFirst's own, 4 seconds in all.
        if (!ClaimFirst(hands, "Panel_TaskRandom", "GetConfirm_Btn"))
            hands.Tap("Panel_TaskRandom/AddConfirm_Btn");
    }
    hands.Wait(kRewardSeconds);
}

void ListOffice(Errands& errands)
{
    if (Documents::Office().isState) {
        // With two documents left the first can still be refused; with one left nothing is listed,
        // since AnswerDocument might have to tap next_Btn.
        if (Documents::Office().num > 1)
            errands.push_back({"office", "document", AnswerDocument});
    } else if (Hub().GetShopDataByIndex(Documents::Terms().shop)->IsOpen()) {
        const auto unlock = [](Hands& hands) {
            OpenOffice(hands);
            hands.Tap("Panel_TaskRandom/Build_Btn");
        };
        // The price goes with the errand here, while a document's cost is weighed by WouldAccept
        // only after the panel has opened.
        errands.push_back({"office", "office", unlock, Currency::Gold, Documents::Terms().neeDgold});
    }
}

// Needs Panel_Activity open already. The key picks the row by name: key 3 taps
// Panel_Activity/Activity3/Accept_Btn.
void StartActivity(Hands& hands, int key)
{
    hands.Tap(fmt::format("Panel_Activity/Activity{}/Accept_Btn", key));
    hands.Tap("Panel_ActivityDetail/ManagerRoot_Trans/m_DisplayObj");
    // Confirm_Btn is looked at again before each tap, so managers are picked one by one until it
    // becomes active and the rest are left alone.
    for (const Ref<SceneObject>& manager : LiveButtons("Panel_ActivityDetail", "m_SelectObj"))
        if (!OnPanel("Panel_ActivityDetail/Confirm_Btn")->IsActive())
            hands.Tap(manager);
    hands.Tap("Panel_ActivityDetail/Confirm_Btn");
}

void ListActivities(Errands& errands)
{
    const Ref<ActivityShop> company = Hub().Object().GetInChildren<ActivityShop>();
    // During the tutorial the company stays off the list until the step at which an activity is to
    // be accepted.
    if (!company || (TutorialMgr::IsTutorialOn() && Player().TutorialStepValue < TutorialSteps::kActivityAccept))
        return;
    const auto open = [company](Hands& hands) { hands.Open("Panel_Activity", company); };
    // With no activities yet, the errand only opens the panel, and the loop below has nothing to
    // go through.
    if (CurrentTown().Activitys.Empty())
        errands.push_back({"company", "first look", open});

    for (const auto& [key, activity] : CurrentTown().Activitys) {
        const bool underWay =
            activity->m_Status == ActivityStatus::Running || activity->m_Status == ActivityStatus::Done;
        // Goes by the clock as well as the status: an activity begun at 12:00:00 with a cooldown
        // of 90 seconds is listed from 12:01:30, even if it is still marked Running.
        if (underWay && GameTimeStamp() >= activity->m_StartTime.AddSeconds(activity->m_Cooldown)) {
            errands.push_back({"company", "activity's reward", [open](Hands& hands) {
                                   open(hands);
                                   ClaimFirst(hands, "Panel_Activity", "Reward_Btn");
                               }});
        } else if (activity->m_Status == ActivityStatus::Open && CountIdleManagers() >= activity->Row().managersCount) {
            // The key is copied into the lambda because the errand runs later, when this loop and
            // its entry are gone.
            const auto start = [open, key = key](Hands& hands) {
                open(hands);
                // The activity is looked up again once the panel is open; if it has left the town
                // since the listing, the errand ends there.
                if (DataMgr::HasActivity(key))
                    StartActivity(hands, key);
            };
            errands.push_back({"company", "activity", start, Currency::Gold, BigInt(activity->GetUseGold())});
        }
    }
}

} // namespace

// Appends to the list without clearing it, claims first, then the office, then the company.
void ListTaskErrands(Errands& errands)
{
    ListClaims(errands);
    ListOffice(errands);
    ListActivities(errands);
}

} // namespace playtest

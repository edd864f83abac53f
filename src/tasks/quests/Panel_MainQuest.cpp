/*
 * Fills up to three quest cards from the player's records and the task table. Info hides all the
 * cards and then places them by rank: claimable quests, then cards that exist already, then rows
 * of the table. Cards are kept by quest id in m_TaskMain and reused until Replace drops a claimed
 * one. On hiding, the panel measures the visible quests again to decide whether the main-quest
 * notice goes up.
 */
#include "tasks/quests/Panel_MainQuest.h"

#include "data/tables/TaskTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "tasks/quests/QuestItem.h"
#include "town/DataMgr.h"
#include "town/rules/TaskRules.h"
#include "tutorial/TutorialMgr.h"

#include <algorithm>

namespace Pelcro {
namespace {

constexpr int kMostCards = 3;

bool IsClaimed(int id)
{
    // A quest without a record counts as unclaimed, which keeps the quests that follow it locked.
    const TaskMain* quest = Player().taskMain.Find(id);
    return quest && quest->isComplete && quest->isGetAward;
}

} // namespace

REGISTER_COMPONENT(Panel_MainQuest);

void Panel_MainQuest::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, IsTaskMain_Obj, com_Text, Close_Btn);
}

void Panel_MainQuest::OnInit()
{
    CloseOnTap(Close_Btn);
}

void Panel_MainQuest::OnShow()
{
    Info();
    Hub().MainQuestNotice = false;
    TutorialMgr::Instance().EndQuest();
}

void Panel_MainQuest::OnHide()
{
    // There may be no hub while towns change; the quests are still measured then, but no notice is
    // set.
    const Ref<DataMgr> hub = GameMgr::GetCurrentDataMgr();
    for (const auto& [id, card] : m_TaskMain) {
        if (!card->IsActive())
            continue;
        TaskMain& quest = Player().taskMain.At(id);
        APPStaticFunction::MeasureQuest(quest);
        if (hub && quest.IsClaimable())
            hub->MainQuestNotice = true;
    }
}

void Panel_MainQuest::Info()
{
    for (const auto& [id, card] : m_TaskMain)
        card->SetActive(false);

    for (const auto& [id, quest] : Player().taskMain)
        if (quest.IsClaimable())
            InsObj(id);
    // These ids are already keys of the map, so InsObj adds nothing to it while the loop runs.
    for (const auto& [id, card] : m_TaskMain)
        if (!card->IsActive())
            InsObj(id);
    OfferFromTable();

    com_Text->SetActive(TaskShowNum() == 0);
}

// A quest that is above the player's level gets its record all the same, and so makes progress unseen.
void Panel_MainQuest::OfferFromTable()
{
    auto& offered = Player().taskMain;
    for (const TaskText_Property& row : TaskText_Data::TaskTextDataArray) {
        if (IsFull())
            return;
        if (!row.IsListed() || IsClaimed(row.id) || m_TaskMain.Contains(row.id))
            continue;
        // A quest with a predecessor waits until that one is claimed, unless it has a record of
        // its own already.
        if (!offered.Contains(row.id) && row.taskId != kNoId && !IsClaimed(row.taskId))
            continue;
        // The record must exist before InsObj, because the card's Init looks it up with At.
        // Progress in an existing record is kept.
        offered.GetOrAdd(row.id, row.id, 0, row.need[0], false, false);
        InsObj(row.id);
    }
}

void Panel_MainQuest::InsObj(int id)
{
    if (IsFull() || Player().Level < TaskText_Data::GetTaskText_DataByID(id)->lvShow)
        return;
    Ref<QuestItem>& card = m_TaskMain.GetOrAdd(id);
    if (!card) {
        card = Duplicate(IsTaskMain_Obj, IsTaskMain_Obj->Object().Parent());
        card->Object().SetName("Quest" + std::to_string(id));
    }
    // Done for reused cards too, so that their progress and buttons are brought up to date.
    card->Init(id);
    card->SetActive(true);
}

void Panel_MainQuest::Replace(int id)
{
    m_TaskMain.At(id)->Object().Retire();
    // If the entry stayed, the second pass of Info could put the claimed quest's card up again.
    m_TaskMain.Remove(id);
    // Between two towns nothing can be priced; the next showing chooses the cards.
    if (GameMgr::GetCurrentDataMgr())
        Info();
}

int Panel_MainQuest::TaskShowNum() const
{
    return static_cast<int>(
        std::ranges::count_if(m_TaskMain, [](const auto& card) { return card.second->IsActive(); }));
}

bool Panel_MainQuest::IsFull() const
{
    return TaskShowNum() >= kMostCards;
}

} // namespace Pelcro

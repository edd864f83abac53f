#include "tasks/daily/Panel_TaskDay_l.h"

#include "ads/AnalyticsMgr.h"
#include "data/Player.h"
#include "data/tables/TaskTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/MusicMgr.h"
#include "foundation/effects/UIGatherEffect.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Menu.h"
#include "panels/rewards/IsAwardShow.h"
#include "tasks/TaskList.h"
#include "tasks/daily/DailyChest.h"
#include "tasks/daily/TaskDay_obj.h"
#include "town/GameMgr.h"
#include "town/rules/LevelRules.h"

#include <algorithm>

namespace Pelcro {
namespace {

constexpr float kPointsOnFullBar = 100;

const DailyTaskReward_Property& ChestRow(int index)
{
    return *DailyTaskReward_Data::GetDailyTaskReward_DataByID(index);
}

bool IsEarned(int chest)
{
    return Player().TaskDayNum >= ChestRow(chest).count;
}

bool IsOpened(int chest)
{
    return Player().TaskDayAwardNumId.Contains(chest);
}

// In the towns that offer it, and for a level not at the town's top level, where none can be gained.
bool CanBeFinishedHere(const DailyTask_Property& task)
{
    const bool levelsLeft = task.id != DailyCounter::kLevelGained || !IsAtTownsTopLevel();
    return task.IsOfferedIn(GetCurrentMapId()) && levelsLeft;
}

} // namespace

REGISTER_COMPONENT(Panel_TaskDay_l);

void Panel_TaskDay_l::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, Task_obj, Grid_Trans, taskRect, barTop_Img, Top_Text, m_Chests, m_Effect, Close_Btn);
}

void Panel_TaskDay_l::OnInit()
{
    CloseOnTap(Close_Btn);
    for (int index = 0; index < m_Chests.Count(); ++index) {
        m_Chests[index]->Init(ChestRow(index));
        Listen(m_Chests[index]->Chest_Btn->Clicked, [this, index] { OnAwardBtn(index); });
    }
    Watch(Player().TaskDayNum, [this](int points) { ShowPoints(points); });
}

void Panel_TaskDay_l::OnPreLoad()
{
    for (const DailyTask_Property& task : DailyTask_Data::DailyTaskDataArray) {
        if (Taskobj.Contains(task.id))
            continue;
        TaskDay_obj& row = Duplicate(Task_obj, Grid_Trans);
        row.Object().SetName(std::to_string(task.id));
        row.SetActive(task.IsShown());
        Taskobj.Add(task.id, row);
    }
}

void Panel_TaskDay_l::OnShow()
{
    OnPreLoad();
    HideDetails();
    StartShow();
}

void Panel_TaskDay_l::StartShow()
{
    m_ShownDay = Player().CurrentLoginDateTime;
    for (int index = 0; index < m_Chests.Count(); ++index)
        AwardBtnShow(index);

    // A task that is done stays in the list where it can no longer be finished, so that it can still be claimed.
    for (const auto& [id, row] : Taskobj) {
        row->MyObjShow(id);
        const DailyTask_Property& task = *DailyTask_Data::GetDailyTask_DataByID(id);
        const DailyTaskState state = row->TaskDay->taskState;
        const bool isDone = state == DailyTaskState::Claimable || state == DailyTaskState::Claimed;
        row->SetActive(task.IsShown() && (CanBeFinishedHere(task) || isDone));
        row->Object().MoveToFront();
    }
    for (const auto& [id, row] : Taskobj) {
        const DailyTaskState state = row->TaskDay->taskState;
        TaskList::Place(row->Object(), state == DailyTaskState::Claimable, state == DailyTaskState::Claimed);
    }
    TaskList::Rewind(*taskRect);
}

void Panel_TaskDay_l::OnLateUpdate()
{
    // Midnight has passed with the panel open, and the rows are yesterday's.
    if (m_ShownDay != Player().CurrentLoginDateTime && GameMgr::GetCurrentDataMgr())
        StartShow();

    m_UntilShake -= World::DeltaTime();
    if (m_UntilShake < 0) {
        m_UntilShake = kShakePeriod;
        ShakeWaitingChests();
    }
}

void Panel_TaskDay_l::ShowPoints(int points)
{
    if (points < 0)
        return;
    barTop_Img->SetFillAmount(static_cast<float>(points) / kPointsOnFullBar);
    Top_Text->SetText(std::to_string(points));
    ShakeWaitingChests();
}

void Panel_TaskDay_l::PlayEffect(Vec2 startPos, Action action)
{
    m_Effect->Play(startPos, Top_Text->Object().WorldPosition(), std::move(action));
}

// ---- Chests ----

void Panel_TaskDay_l::ShakeWaitingChests()
{
    for (int index = 0; index < m_Chests.Count(); ++index)
        BtnMoveCon(index);
}

void Panel_TaskDay_l::BtnMoveCon(int i)
{
    if (IsEarned(i) && !IsOpened(i))
        m_Chests[i]->Shake();
    else
        m_Chests[i]->Calm();
}

void Panel_TaskDay_l::AwardBtnShow(int curNum)
{
    if (curNum >= 0 && curNum < m_Chests.Count())
        m_Chests[curNum]->SetOpened(IsOpened(curNum));
}

void Panel_TaskDay_l::OnAwardBtn(int btnNum)
{
    PlaySound(Sounds::kClick);
    if (!IsEarned(btnNum))
        ToggleDetail(btnNum);
    else if (!IsOpened(btnNum))
        OpenChest(btnNum);
    UIMgr::GetUI<Panel_Menu>()->TaskRedDot();
}

void Panel_TaskDay_l::OpenChest(int index)
{
    Player().TaskDayAwardNumId.Add(index);
    ++Player().TaskDayAwardCount;
    AwardBtnShow(index);
    m_Chests[index]->Calm();

    const DailyTaskReward_Property& chest = ChestRow(index);
    if (chest.rewardGold > 0)
        UIMgr::ShowPanel<IsAwardShow>()->MySHow(ExpType::gold, chest.rewardGold);
    if (chest.rewardDiamond > 0) {
        UIMgr::ShowPanel<IsAwardShow>()->MySHow(ExpType::diamond, chest.rewardDiamond);
        ReportLater(AnalyticsMgr::OnGemsChangeAnalytics, true, chest.rewardDiamond, GemSource::DailyChest);
    }
    ReportLater(AnalyticsMgr::OnActivelift_TimesAnalytics);
}

void Panel_TaskDay_l::ToggleDetail(int index)
{
    if (std::ranges::any_of(m_Chests, [](const Ref<DailyChest>& chest) { return chest->IsDetailShown(); }))
        HideDetails();
    else
        m_Chests[index]->ShowDetail();
}

void Panel_TaskDay_l::HideDetails()
{
    for (const Ref<DailyChest>& chest : m_Chests)
        chest->HideDetail();
}

} // namespace Pelcro

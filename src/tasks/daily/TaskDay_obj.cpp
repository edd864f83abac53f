#include "tasks/daily/TaskDay_obj.h"

#include "ads/AnalyticsMgr.h"
#include "data/tables/TaskTables.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Menu.h"
#include "tasks/TaskList.h"
#include "tasks/daily/Panel_TaskDay_l.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kNotYet{2, 8};
constexpr float kLingerSeconds = 0.2f;

} // namespace

REGISTER_COMPONENT(TaskDay_obj);

void TaskDay_obj::Describe(Fields& fields)
{
    BIND(fields, m_Pictures, taskIocn_Img, taskNum_Textpro, Name_Textpro, bar_Img, barTx_Textpro);
    BIND(fields, taskdo_Obj, taskGet_Btn, taskGet_Textpro, ImageOk, Com_Obj);
    BIND_ACTION(fields, TaskDoBtn);
    BIND_ACTION(fields, TaskGetBtn);
}

void TaskDay_obj::MyObjShow(int id)
{
    m_RecordWatches.Clear();
    auto& records = Player().isTaskDayID;
    if (!records.Contains(id))
        records.Add(id, std::make_shared<TaskDayData>(id, DailyTaskState::InProgress));
    TaskDay = records.At(id);
    if (TaskDay->t_Id == kNoId)
        return;

    const DailyTask_Property& row = *DailyTask_Data::GetDailyTask_DataByID(id);
    for (int i = 0; i < m_Pictures.Count(); ++i)
        m_Pictures[i]->SetActive(i == id);
    taskNum_Textpro->SetText(std::to_string(row.points));
    Name_Textpro->SetText(LanguageMgr::GetTranstion(row.questName, TaskDay->needNum.Get()));

    TaskDay->curNum = Hub().GetTaskDayNumId(id);
    Watch(TaskDay->curNum, [this](int count) { ShowProgress(count); }).AddTo(m_RecordWatches);
    Watch(TaskDay->taskState, [this](DailyTaskState state) { ShowState(state); }).AddTo(m_RecordWatches);
}

void TaskDay_obj::ShowProgress(int count)
{
    const int target = TaskDay->needNum;
    const int done = std::min(count, target);
    if (done == target && TaskDay->taskState.Get() <= DailyTaskState::InProgress)
        TaskDay->taskState = DailyTaskState::Claimable;
    bar_Img->SetFillAmount(static_cast<float>(done) / static_cast<float>(target));
    barTx_Textpro->SetText(Format("{0}/{1}", done, target));
}

void TaskDay_obj::ShowState(DailyTaskState state)
{
    if (state == DailyTaskState::None)
        return;
    const bool isClaimable = state == DailyTaskState::Claimable;
    taskdo_Obj->SetActive(state == DailyTaskState::InProgress);
    taskGet_Btn->SetActive(state != DailyTaskState::Claimed);
    taskGet_Btn->SetInteractable(isClaimable);
    taskGet_Textpro->SetText(isClaimable ? "" : LanguageMgr::GetTranstion(kNotYet));
    ImageOk->SetActive(isClaimable);
    Com_Obj->SetActive(state == DailyTaskState::Claimed);
}

bool TaskDay_obj::IsIn(DailyTaskState state) const
{
    return TaskDay && TaskDay->t_Id != kNoId && TaskDay->taskState == state;
}

void TaskDay_obj::TaskDoBtn()
{
    PlaySound(Sounds::kClick);
    if (IsIn(DailyTaskState::InProgress))
        UIMgr::HideUI<Panel_TaskDay_l>();
}

void TaskDay_obj::TaskGetBtn()
{
    PlaySound(Sounds::kClick);
    if (!IsIn(DailyTaskState::Claimable))
        return;

    TaskDay->taskState = DailyTaskState::Claimed;
    Player().TaskDayNum += DailyTask_Data::GetDailyTask_DataByID(TaskDay->t_Id)->points;
    ++Player().TaskDayFinishedCount;
    ReportLater(AnalyticsMgr::OnActivetask_TimesAnalytics);
    UIMgr::GetUI<Panel_Menu>()->TaskRedDot();

    const auto arrived = [this] { After(kLingerSeconds, [this] { SaMin(); }); };
    Object().GetInParent<Panel_TaskDay_l>()->PlayEffect(taskIocn_Img->WorldPosition(), Guarded(arrived));
}

void TaskDay_obj::SaMin()
{
    TaskList::SendToEnd(Object());
}

} // namespace Pelcro

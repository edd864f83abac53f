/*
 * Starts a daily task's record with its table row's target and points, leaving progress at 0.
 */
#include "data/save/TaskRecords.h"

#include "data/tables/TaskTables.h"

namespace Pelcro {

TaskDayData::TaskDayData(int taskId, DailyTaskState state) : t_Id(taskId), taskState(state)
{
    const DailyTask_Property& row = *DailyTask_Data::GetDailyTask_DataByID(taskId);
    needNum = row.count;
    awardNum = row.points;
}

} // namespace Pelcro

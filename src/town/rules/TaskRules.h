#pragma once

#include "data/save/TaskRecords.h"

// How far the player has come with quests and achievements, counted over the whole save.
namespace Pelcro::APPStaticFunction {

// Forgets the day's tasks, counters, points and chests.
void TaskClear();
// Opening the daily tasks needs nothing prepared.
inline void TaskDay() {}

// The progress of a main quest.
int TaskSt(int taskId);
// Brings an open quest's record up to date. A finished one is not measured again.
void MeasureQuest(TaskMain& quest);

// An achievement's record, or null before its first Achievement call.
std::shared_ptr<AchievementInfo> GetAchievementInfoID(int ID);

// The progress of an achievement, and the target of its current stage. A stage that is reached is marked complete.
// The first call only makes the record, and gives 0 with an empty target.
int Achievement(int Id, std::string& needTxt);

// Whether an achievement that the player can see has a stage waiting to be claimed.
bool HasClaimableAchievement();

} // namespace Pelcro::APPStaticFunction

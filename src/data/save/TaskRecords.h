#pragma once

#include "data/save/Record.h"

namespace Pelcro {

enum class DailyTaskState { None = -1, InProgress = 1, Claimable, Claimed };

// One of today's daily tasks.
struct TaskDayData {
    Observable<int> t_Id{kNoId};
    Observable<int> taskType{-1};
    Observable<DailyTaskState> taskState{DailyTaskState::None};
    Observable<int> needNum{0};
    Observable<int> curNum{0};
    Observable<int> awardNum{0}; // Points.

    TaskDayData() = default;
    TaskDayData(int taskId, DailyTaskState state);

    FIELD_LIST(TaskDayData, t_Id, taskType, taskState, needNum, curNum, awardNum)
};

// One main quest that has been offered.
struct TaskMain {
    Observable<int> id{kNoId};
    Observable<int> cur{-1};
    Observable<int> need{-1};
    Observable<bool> isGetAward{false};
    Observable<bool> isComplete{false};
    BigInt goldReward; // Each reward is 0 until it is first worked out, and then stays.
    int researchReward = 0;

    TaskMain() = default;
    TaskMain(int questId, int progress, int target, bool complete, bool claimed)
        : id(questId), cur(progress), need(target), isGetAward(claimed), isComplete(complete)
    {
    }

    bool IsClaimable() const { return isComplete && !isGetAward; }

    FIELD_LIST(TaskMain, id, cur, need, isGetAward, isComplete, goldReward, researchReward)
};

// How far one achievement has come.
struct AchievementInfo {
    Observable<int> id{kNoId};
    Observable<int> curLv{1};           // The current stage, from 1.
    Observable<int> maxLv{-1};          // One more than the number of stages.
    Observable<bool> isComplete{false}; // The current stage waits to be claimed.

    AchievementInfo() = default;
    AchievementInfo(int achievementId, int stage, int endStage, bool complete)
        : id(achievementId), curLv(stage), maxLv(endStage), isComplete(complete)
    {
    }

    // Whether every stage is claimed, and the position of the stage to show.
    bool IsFinished() const { return curLv >= maxLv; }
    int StageIndex() const { return std::min(curLv - 1, maxLv - 2); }

    FIELD_LIST(AchievementInfo, id, curLv, maxLv, isComplete)
};

// A tally that no rule keeps.
struct AchievementData {
    Observable<int> m_BuildingAmount{0};

    FIELD_LIST(AchievementData, m_BuildingAmount)
};

enum class SignInState { None = -1, Signed, Missed, DueToday, Later };

// One day of the sign-in week.
struct SigninItemData {
    static constexpr int kDaysInCycle = 7;

    int m_Index = 0; // The day, from 1.
    Observable<SignInState> m_State{SignInState::None};

    SigninItemData() = default;
    SigninItemData(int index, SignInState state) : m_Index(index), m_State(state) {}

    // The key of a day in PlayerData::SignInDictionary. Only its day of the month means anything.
    static DateTime KeyOf(int day) { return {2021, 1, day}; }

    FIELD_LIST(SigninItemData, m_Index, m_State)
};

} // namespace Pelcro

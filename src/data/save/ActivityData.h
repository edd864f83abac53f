#pragma once

#include "data/save/Record.h"
#include "data/tables/TaskTables.h"

namespace Pelcro {

enum class ActivityStatus { Open, Running, Done, Claimed };

// One manager's place in the activity that is being staffed. It is not saved.
struct ManagerActivityData {
    int m_Rank = 0; // The fewest stars that it accepts.
    Observable<int> m_ManagerId{kNoId};
};

// One company activity of a town.
struct ActivityData {
    static constexpr const char* kRewardNotFixed = "-1";

    Observable<int> m_Index{-1};
    Observable<int> m_Rank{0}; // The id of its Activity row.
    Observable<ActivityStatus> m_Status{ActivityStatus::Open};
    DateTime m_StartTime;
    Observable<double> m_Cooldown{0};                    // Its length in seconds.
    OrderedMap<int, Observable<int>> m_AcitvedManagers;  // Manager ids, by slot.
    Observable<std::string> m_awardNum{kRewardNotFixed}; // The base reward, as a number's text.
    Observable<float> m_UseGold{0};                      // The cost; 0 until it is fixed.

    ActivityData() = default;
    explicit ActivityData(int rank);

    const Activity_Property& Row() const;

    // Sets it running from now, and makes the managers busy with it. The index is its key in MapData::Activitys.
    void ActivityStart(int activityIndex, const OrderedMap<int, ManagerActivityData>& managers);

    // Fixes the cost and the base reward by the town's present income, unless they are fixed already.
    void FixCostAndReward();
    BigInt GetReward() const;
    float GetUseGold() const { return m_UseGold; }

    FIELD_LIST(ActivityData, m_Index, m_Rank, m_Status, m_StartTime, m_Cooldown, m_AcitvedManagers, m_awardNum,
               m_UseGold)
};

} // namespace Pelcro

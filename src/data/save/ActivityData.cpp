/*
 * Carries a company activity from its offer to its reward. The cost and base reward are fixed once
 * from the town's income, so later earnings don't move them, and the reward is kept as text until
 * GetReward turns it back into a number. Starting it links both sides: the activity lists its
 * managers, and each manager's record names the activity.
 */
#include "data/save/ActivityData.h"

#include "data/Player.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "foundation/Scaling.h"

#include <cmath>

namespace Pelcro {
namespace {

DateTime EndOfTime()
{
    return DateTime(9999, 12, 31) + TimeSpan(TimeSpan::kTicksPerDay - 1);
}

// Gold follows the minute's income: a rewardGold of 3 at 200 a minute gives 600. Science and
// experience follow the player's uncapped level instead.
std::string BaseReward(const Activity_Property& row)
{
    switch (row.Type) {
    case ExpType::diamond: return ToText(row.rewardNum);
    case ExpType::science:
    case ExpType::exp: return ToText(PlayerLevelRow().lvCoe * row.rewardNum);
    default: return (row.rewardGold * GetMinuteBonus()).ToString();
    }
}

} // namespace

ActivityData::ActivityData(int rank) : m_Rank(rank), m_StartTime(EndOfTime())
{
    m_Cooldown = Row().time;
}

const Activity_Property& ActivityData::Row() const
{
    return *Activity_Data::GetActivity_DataByID(m_Rank);
}

void ActivityData::ActivityStart(int activityIndex, const OrderedMap<int, ManagerActivityData>& managers)
{
    m_StartTime = GameTimeStamp();
    m_AcitvedManagers.Clear();
    // Each place must hold a manager, because kNoId has no record and using it throws.
    for (const auto& [slot, place] : managers) {
        m_AcitvedManagers.Add(slot, place.m_ManagerId.Get());
        GetManagerData(place.m_ManagerId)->m_CurrentActivity = activityIndex;
    }
    m_Status = ActivityStatus::Running;
}

void ActivityData::FixCostAndReward()
{
    if (m_UseGold <= 0)
        m_UseGold = GoldAsFloat(BigMultiply(GetMinuteBonus(), Row().needGold));
    if (m_awardNum.IsAbsent() || m_awardNum.Get() == kRewardNotFixed)
        m_awardNum = BaseReward(Row());
}

BigInt ActivityData::GetReward() const
{
    const std::optional<float> reward = TryParseFloat(m_awardNum.Get());
    // Gold that a float cannot hold is written in full.
    return reward && std::isfinite(*reward) ? BigInt(*reward) : BigInt::Parse(m_awardNum.Get());
}

} // namespace Pelcro

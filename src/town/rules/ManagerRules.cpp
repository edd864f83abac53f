/*
 * Sums the skills of managers that are unlocked and run a shop, and applies them to timers and
 * earnings. NpcSkill filters through WorksWith and reads strengths through StarredSkillOf, which
 * falls back on ListedSkillOf for skills listed by star. NpcBossCd remembers the last total
 * applied, so that repeated calls shift the boss timer by differences.
 */
#include "town/rules/ManagerRules.h"

#include "data/Player.h"
#include "engine/core/Format.h"
#include "foundation/TimeHelp.h"
#include "foundation/assets/SkeletonHelp.h"
#include "town/CDMgr.h"

#include <cmath>

namespace Pelcro::APPStaticFunction {
namespace {

bool WorksWith(const ManagerData& manager, NpcSkillType skill)
{
    return manager.m_Unlocked && manager.RunsShop() && manager.GetSkillType(true) == skill;
}

} // namespace

float StarredSkillOf(ManagerData& manager)
{
    const Direct_Property& row = manager.Row();
    const int stars = manager.SetStar();
    switch (row.SkillType) {
    // The plain 100 is taken off so that strengths can be summed: a bonus of 120 counts as 20.
    case NpcSkillType::goldAddSkill: return static_cast<float>(manager.GetGoldBonus() - kPlainGoldBonus);
    case NpcSkillType::CritSkill: return static_cast<float>(manager.GetCrit());
    case NpcSkillType::OfflineSkill: return static_cast<float>(manager.GetOffline());
    case NpcSkillType::OnlineSkill: return static_cast<float>(manager.GetOnline());
    case NpcSkillType::subServeCD: return manager.GetServeCD();
    default: return ListedSkillOf(row, row.SkillType, stars);
    }
}

// The star count indexes the row's list directly, so the list must reach that far; a skill without
// a case here gives 0.
float ListedSkillOf(const Direct_Property& row, NpcSkillType skill, int stars)
{
    switch (skill) {
    case NpcSkillType::AddShopCapacity: return row.AddShopCapacity[stars];
    case NpcSkillType::AddShopNum: return row.AddShopNum[stars];
    case NpcSkillType::subBossCd: return row.subBossCd[stars];
    case NpcSkillType::AddShopStorageCap: return row.AddShopStorageCap[stars];
    case NpcSkillType::CarCd: return row.CarCd[stars];
    default: return 0;
    }
}

float NpcSkill(NpcSkillType npcSkillType)
{
    float total = 0;
    for (auto& [id, manager] : Player().Managers)
        if (WorksWith(manager, npcSkillType))
            total += StarredSkillOf(manager);
    return total;
}

float NpcCarCD()
{
    return NpcCarCd = NpcSkill(NpcSkillType::CarCd);
}

// EarningsFor adds this total before dividing by seven, so the managers' share shrinks as well.
BigInt NpcManagerOffGodd()
{
    BigInt total;
    for (auto& [id, manager] : Player().Managers) {
        if (!WorksWith(manager, NpcSkillType::OfflineSkill))
            continue;
        const Decimal earnings(GetShopdata(manager.m_CurrentShop)->GetEarnPerMinute());
        total += manager.GetManagerAttrAdd(earnings, false).ToBigInt();
    }
    return total;
}

float NpcBossCD()
{
    // Returning before the exchange leaves a change in the skill pending for a later call.
    if (!CDMgr::GetTimesCD(TimerName::kBoss))
        return 0;
    const float total = NpcSkill(NpcSkillType::subBossCd);
    // If the total rises from 10 to 15, the timer is moved by 5% of bossTimeCD; a fall makes the
    // shift negative, while the result is its size.
    const float gained = total - std::exchange(NpcBossCd, total);
    const float secondsSaved = gained / 100 * static_cast<float>(Constants().bossTimeCD);
    CDMgr::OnCDReduce(TimerName::kBoss, secondsSaved);
    return std::abs(secondsSaved);
}

bool IsJobDiamond(int64_t Diamond)
{
    List<int>& candidates = Player().JobTimeNpcId;
    if (candidates.empty() && !CDMgr::GetTimesCD(TimerName::kCandidateRefresh))
        candidates = {0, 1, 2};
    return !Player().isJobAllNpc && std::ranges::any_of(candidates, [Diamond](int id) {
        const ManagerData& manager = *GetManagerData(id);
        return !manager.m_Unlocked && Diamond >= manager.Row().buyDiamond;
    });
}

void SetSpNpc(Target pos, int id)
{
    SkeletonHelp::Show(pos, Format("manager{0}", Direct_Data::GetDirect_DataByID(id)->ImgId), "breath");
}

void NpctTimeInfo()
{
    // SaveMgr::GetPlayerOfflineSceonds resets this time stamp to now, so this must run first to
    // see the absence.
    const int secondsAway = TimeHelp::SecondsSince(Player().PlayerOfflineTime, GameTimeStamp());
    for (auto& [id, manager] : Player().Managers) {
        if (manager.IsJob != JobState::Confirmed)
            continue;
        // With 300 seconds left and 500 spent away, the job ends at 0 and the manager is free.
        manager.IsJobTime = std::max(0, manager.IsJobTime - secondsAway);
        if (manager.IsJobTime == 0)
            manager.IsJob = JobState::Free;
    }
}

} // namespace Pelcro::APPStaticFunction

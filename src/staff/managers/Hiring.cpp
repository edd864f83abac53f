/*
 * Prices managers, enlists them and draws candidates for hire. DrawCandidates sorts the unowned
 * into pools, picks up to three and stores their ids with the player. CandidatesOnOffer reads that
 * list later and leaves out those hired since.
 */
#include "staff/managers/Hiring.h"

#include "data/Player.h"
#include "engine/core/Random.h"

namespace Pelcro {
namespace {

constexpr int kCandidates = 3;

bool IsOwned(int managerId)
{
    const ManagerData* manager = Player().Managers.Find(managerId);
    return manager && manager->m_Unlocked;
}

} // namespace

int HirePrice(int managerId)
{
    return managerId == kFirstManager ? 0 : Direct_Data::GetDirect_DataByID(managerId)->buyDiamond;
}

void EnlistManager(int managerId)
{
    ManagerData& manager = *GetManagerData(managerId);
    // Read before m_Unlocked is set, or a locked manager's stars would count as earned. With 2
    // stars in the row, an owner's 4 stay 4 and a new manager starts at 2.
    const int earnedStars = manager.m_Unlocked ? manager.m_IsStudyNum.Get() : 0;
    manager.m_Unlocked = true;
    manager.m_IsStudyNum = std::max(earnedStars, manager.Row().star);
}

HiringPools OnIsJobAllNpc()
{
    HiringPools pools;
    // The loop counter is both row and manager id, so the table has to be in order of id.
    for (int id = 0; id < Direct_Data::DirectDataArray.Count(); ++id) {
        if (IsOwned(id))
            continue;
        const HiringPool pool = Direct_Data::DirectDataArray[id].refreshType;
        if (pool == HiringPool::Common)
            pools.refreshCommonId.Add(id);
        else if (pool == HiringPool::Advanced)
            pools.refreshAdvancedId.Add(id);
    }
    Player().isJobAllNpc = pools.Count() == 0;
    return pools;
}

List<int> RandeNpcID(const List<int>& pool, int count)
{
    // This also keeps an empty pool from the remainder below, and ensures that the loop can find
    // enough different ids.
    if (count >= pool.Count())
        return pool;
    // Round and round the pool, tossing a coin for each.
    List<int> taken;
    for (int place = 0; taken.Count() < count; place = (place + 1) % pool.Count())
        if (Random::Range(1, 3) == 2 && !taken.Contains(pool[place]))
            taken.Add(pool[place]);
    return taken;
}

void DrawCandidates(bool commonFirst)
{
    const HiringPools pools = OnIsJobAllNpc();
    List<int> preferred = RandeNpcID(pools.refreshCommonId, kCandidates);
    List<int> others = RandeNpcID(pools.refreshAdvancedId, kCandidates);
    if (!commonFirst)
        std::swap(preferred, others);
    // One preferred candidate and three others give 1 + 2 = 3; short pools give fewer.
    for (const int id : others)
        if (preferred.Count() < kCandidates)
            preferred.Add(id);
    Player().JobTimeNpcId = std::move(preferred);
}

List<int> CandidatesOnOffer()
{
    const List<int>& listed = Player().JobTimeNpcId;
    List<int> onOffer;
    for (int place = 0; place < std::min(listed.Count(), kCandidates); ++place)
        if (!IsOwned(listed[place]))
            onOffer.Add(listed[place]);
    return onOffer;
}

} // namespace Pelcro

/*
 * Buying a star goes in a fixed order: CanGainStar admits the manager, the gold is taken, and only
 * then do the stats rise and the manager's shop read them again.
 */
#include "staff/managers/Training.h"

#include "data/Staffing.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

void GainStar(ManagerData& manager, const BigInt& price)
{
    const Direct_Property& row = manager.Row();
    // The old star count picks the step to apply: at 2 stars, entry 2 of the row's arrays is used
    // and the count then becomes 3. It must be below kMaxStars here, which TrainManager has
    // checked.
    const int stars = manager.m_IsStudyNum;
    manager.cur_GoldBonus = SaturatingAdd(manager.GetGoldBonus(), row.goldAdd[stars]);
    manager.curOnline = SaturatingAdd(manager.GetOnline(), row.onlineAdd[stars]);
    manager.cur_Crit = SaturatingAdd(manager.GetCrit(), row.critAdd[stars]);
    manager.curOffline = SaturatingAdd(manager.GetOffline(), row.offlineAdd[stars]);
    // The sum is made as a BigInt and held at the largest int, so that it cannot overflow the
    // field.
    manager.m_NpcGold = std::min(price + manager.m_NpcGold.Get(), BigInt(std::numeric_limits<int>::max())).ToInt();
    manager.m_ServeCD = row.serveCDMinus[stars];
    manager.m_IsStudyNum = stars + 1;
}

void ReapplySkills(const ManagerData& manager)
{
    if (!manager.RunsShop())
        return;
    // A shop reads the skills when its manager changes.
    Observable<int>& post = GetShopdata(manager.m_CurrentShop)->m_CurrentManager;
    // The same id again would be no change, so the post is emptied first.
    post = kNoId;
    post = manager.m_Id.Get();
}

} // namespace

bool CanGainStar(const ManagerData& manager)
{
    return manager.m_Unlocked && manager.m_IsStudyNum < kMaxStars;
}

bool TrainManager(ManagerData& manager)
{
    if (!CanGainStar(manager))
        return false;
    const BigInt price = NextStarPrice(manager.m_Id);
    if (!Hub().UseGold(price, true)) {
        Log::Info("砖石不够+五星了");
        return false;
    }
    Hub().SetTaskDayNumId(DailyCounter::kManagerTrained, 1);
    GainStar(manager, price);
    ReapplySkills(manager);
    return true;
}

} // namespace Pelcro

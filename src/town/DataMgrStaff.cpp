// The hub's bookkeeping of managers: who runs which shop, and who goes on which company activity.

#include "town/DataMgr.h"

#include "ads/AnalyticsMgr.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Pelcro {
namespace {

// The slot searches return this when nothing matches, and IsManagerListFull relies on it.
constexpr int kNoSlot = -1;
// Beyond this prosperity the day's activities stay the same.
constexpr int kTopActivityProsperity = 4;

int StarsOf(int managerId)
{
    // An empty place counts as zero stars, so the totals below can add up slots without checking
    // for a manager first.
    return managerId == kNoId ? 0 : GetManagerData(managerId)->m_IsStudyNum.Get();
}

} // namespace

// The link is stored twice, as the manager's m_CurrentShop and the shop's m_CurrentManager, and
// both sides must change together.
void DataMgr::SetManager(int shopId, int managerId, bool cancel)
{
    ManagerData& manager = *GetManagerData(managerId);
    // Parting a manager from a shop, or sending it to none, only ever takes it off the shop that it runs.
    if (cancel || shopId == kNoId) {
        // For a manager that runs shop 3, cancelling shop 5 does nothing, while cancelling shop 3
        // or passing kNoId parts the two.
        if (const int runs = manager.m_CurrentShop; runs != kNoId && (runs == shopId || shopId == kNoId)) {
            manager.m_CurrentShop = kNoId;
            GetShopdata(runs)->m_CurrentManager = kNoId;
        }
        return;
    }

    ShopData& shop = *GetShopdata(shopId);
    // The old shop is cleared before m_CurrentShop is overwritten, since that field is what leads
    // to it. If A runs shop 1 and B runs shop 2, sending A to 2 leaves shop 1 empty and B without
    // a shop.
    if (manager.RunsShop() && manager.m_CurrentShop != shopId)
        GetShopdata(manager.m_CurrentShop)->m_CurrentManager = kNoId;
    if (const int displaced = shop.m_CurrentManager; displaced != kNoId && displaced != managerId)
        GetManagerData(displaced)->m_CurrentShop = kNoId;

    // Sending a manager to the shop it already runs counts too, but partings have returned before
    // this.
    ++Player().ManagerInTimes;
    ReportLater(AnalyticsMgr::OnManagerinTimesAnalytics);
    manager.m_CurrentShop = shopId;
    shop.m_CurrentManager = managerId;
}

bool DataMgr::SetManagerTempDic(int index, int managerId)
{
    ManagerActivityData* slot = m_ManagerTempDic.Find(index);
    // Clearing a slot with kNoId skips the rank check. A slot of rank 3 turns away a manager with
    // two stars and keeps whoever it held.
    if (!slot || (managerId != kNoId && StarsOf(managerId) < slot->m_Rank))
        return false;
    slot->m_ManagerId = managerId;
    return true;
}

int DataMgr::GetManagerCurrentIndexFromTempDic(int managerId) const
{
    // Passing kNoId finds the first empty slot, which is how IsManagerListFull uses it.
    for (const auto& [index, slot] : m_ManagerTempDic)
        if (slot.m_ManagerId == managerId)
            return index;
    return kNoSlot;
}

int DataMgr::GetManagerFreeIndexFormTempDic(int managerId) const
{
    // Empty slots that ask for more stars than the manager has are passed over, so a later slot
    // may be the one returned.
    for (const auto& [index, slot] : m_ManagerTempDic)
        if (slot.m_ManagerId == kNoId && StarsOf(managerId) >= slot.m_Rank)
            return index;
    return kNoSlot;
}

bool DataMgr::IsManagerListFull() const
{
    return GetManagerCurrentIndexFromTempDic(kNoId) == kNoSlot;
}

bool DataMgr::HasActivity(int index)
{
    if (CurrentTown().Activitys.Contains(index))
        return true;
    Log::Error("任务不存在!");
    return false;
}

bool DataMgr::IsManagerTempDicMatchCondition(int index) const
{
    return HasActivity(index) && IsManagerListFull();
}

int DataMgr::GetManagerTempDicTotalRank(int index) const
{
    // Adds up the managers now placed in the temporary slots. GetManagerAcitivityDicTotalRank does
    // the same for those stored in the activity itself.
    int stars = 0;
    if (HasActivity(index))
        for (const auto& [place, slot] : m_ManagerTempDic)
            stars += StarsOf(slot.m_ManagerId);
    return stars;
}

int DataMgr::GetManagerAcitivityDicTotalRank(int index)
{
    int stars = 0;
    if (HasActivity(index))
        for (const auto& [place, managerId] : CurrentTown().Activitys.At(index)->m_AcitvedManagers)
            stars += StarsOf(managerId);
    return stars;
}

void DataMgr::ActivityStart(int activityIndex) const
{
    if (!IsManagerListFull())
        return;
    Log::Info("==========");
    // The index must be a key of the town's activities, which IsManagerTempDicMatchCondition can
    // tell beforehand.
    CurrentTown().Activitys.At(activityIndex)->ActivityStart(activityIndex, m_ManagerTempDic);
}

void DataMgr::CreatActivity()
{
    MapData& town = CurrentTown();
    if (town.ActivitysCreated)
        return;

    // Work under way and rewards that wait are carried over to the new day, under new keys.
    OrderedMap<int, std::shared_ptr<ActivityData>> today;
    for (const auto& [index, activity] : town.Activitys) {
        if (activity->m_Status != ActivityStatus::Running && activity->m_Status != ActivityStatus::Done)
            continue;
        // today.Count() is the key that the activity is about to get, so its managers must be
        // updated before it is added. Activities kept from keys 2 and 5 become 0 and 1.
        for (const auto& [slot, managerId] : activity->m_AcitvedManagers)
            GetManagerData(managerId)->m_CurrentActivity = today.Count();
        today.Add(today.Count(), activity);
    }

    const int prosperity = std::min(Player().Prosperity.Get(), kTopActivityProsperity);
    for (const int kind : Prosperity_Data::GetProsperity_DataByID(prosperity)->activityList) {
        // A negative entry in the table's list stands for no activity and takes up no key.
        if (kind < 0)
            continue;
        // New activities are numbered on from those carried over: after two of them, the first new
        // key is 2.
        today.Add(today.Count(), std::make_shared<ActivityData>(kind));
        Log::Info(Format("新增公司活动{0}", kind));
    }
    town.Activitys = std::move(today);
    // If the day came out empty the flag stays false, so the next call tries again.
    town.ActivitysCreated = !town.Activitys.Empty();
}

} // namespace Pelcro

/*
 * Decides where a customer, boss or car heads next and hands the point to Navigate, or fires the
 * event that ends the round. FindPath is the way in and splits off cars and spent purses before it
 * looks for a fork, a stall or a shop. The search runs on from NavigationIndex and StallIndex,
 * which the SelectTarget functions for shops, stalls and supplies update, so asking them for a
 * point also records the figure's progress.
 */
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "shops/Shop.h"
#include "shops/customers/AI.h"
#include "shops/customers/AIFork.h"
#include "shops/customers/AIHitpoint.h"
#include "shops/customers/AIMgr.h"
#include "town/DataMgr.h"
#include "town/rules/BossRules.h"
#include "town/world/OrnamentalStall.h"
#include "town/world/RoadSign.h"

namespace Pelcro {
namespace {

// Customers wait in a loose knot before a shop, not on one spot.
constexpr float kStandbyRadius = 0.2f;
constexpr int kStallPlaceLimit = 99;
constexpr float kRetrySeconds = 0.5f;

// An index without shop data counts as closed, so callers need no check of their own.
bool IsOpen(int shopIndex)
{
    const Found<ShopData> shop = Hub().GetShopDataByIndex(shopIndex);
    return shop && shop->IsOpen();
}

} // namespace

// A fork comes first, then the stalls after the last shop passed, then the next open shop, then any stalls beyond.
void AI::FindPath()
{
    m_UnlockActionType = UnlockActionType::None;
    if (m_AiData.IsCar())
        return FindSupplyPath();
    if (m_AiData.IsSpent())
        return ReactAndLeave(IsLandUnlock(true));

    int next = m_HasFork ? SetFork() : -1;
    if (next == -1) {
        if (m_AiData.IsCustomer() && StallEnter())
            return;
        next = CheckNextTarget(m_AiData.NavigationIndex);
    }
    if (next != -1) {
        m_CurrentTargetType = NavigationTargetType::Shop;
        Navigate(SelectTarget_Shop(true, next));
    } else if (!m_AiData.IsCustomer() || !TryStallsFurtherOn()) {
        GiveUpShopping();
    }
}

// For anyone on foot this is the first open shop after index that the chosen fork does not skip.
// With index 2, shop 3 closed and shop 4 in m_SkipIndex, the answer is 5 if that one is open. An
// answer of -1 means there is none.
int AI::CheckNextTarget(int index)
{
    if (SupplyPath())
        return GetNextSupplyTargetIndex(index);
    if (m_Spawner->m_AiTargetList.empty())
        return -1;
    for (int next = index + 1; next < Hub().m_ShopList.Count(); ++next)
        if (IsOpen(next) && !m_SkipIndex.contains(next))
            return next;
    return -1;
}

Routine AI::WaitForFirstTarget()
{
    while (CheckNextTarget(m_AiData.NavigationIndex) == -1)
        co_await Seconds(kRetrySeconds);
    m_Fsm.Fire(EVENT_NAVIGATE);
}

// A customer takes one fork at most, by a branch that begins at an open shop.
int AI::SetFork()
{
    const auto fork = m_Spawner->m_ForksDictionary.find(m_AiData.NavigationIndex);
    if (m_ForkSettled || fork == m_Spawner->m_ForksDictionary.end())
        return -1;
    const List<ForkData>& branches = fork->second->m_ForkDatas;
    const auto isOpen = [](const ForkData& branch) { return IsOpen(branch.m_PathStartIndex); };

    const ForkData* branch = &branches[Random::Range(0, branches.Count())];
    // If the drawn branch is closed, the last open one in the list takes its place: with branch 0
    // drawn and closed and branches 1 and 2 open, 2 is used.
    if (!isOpen(*branch)) {
        const auto lastOpen = std::find_if(branches.rbegin(), branches.rend(), isOpen);
        // Nothing is settled here, so the fork can be tried again on a later search from this
        // shop.
        if (lastOpen == branches.rend())
            return -1;
        branch = &*lastOpen;
    }
    // CheckNextTarget passes over these shops from now on; they stay skipped because a settled
    // fork is not chosen again.
    m_SkipIndex = {branch->m_ShopSkip.begin(), branch->m_ShopSkip.end()};
    m_ForkSettled = true;
    return branch->m_PathStartIndex;
}

// Stalls.

bool AI::StallEnter()
{
    const auto group = m_Spawner->m_OrnamentalStallDict.find(m_AiData.NavigationIndex);
    if (group == m_Spawner->m_OrnamentalStallDict.end() || group->second.empty())
        return false;

    if (m_CurrentTargetType == NavigationTargetType::Shop)
        m_AiData.StallIndex = -1;
    const AIMgr::StallGroup& stalls = group->second;
    // One who has been nowhere yet just walks up to the stall of its index, taken or not, or to the first one built
    // there if its own is not.
    if (m_CurrentTargetType == NavigationTargetType::None) {
        if (!stalls.contains(m_AiData.StallIndex))
            m_AiData.StallIndex = stalls.begin()->first;
    } else {
        // Only stalls after the current one are considered, so nobody turns back. With StallIndex
        // 1 and stalls 0, 1, 3 and 4, a taken 3 leads to 4.
        const auto free = std::find_if(stalls.upper_bound(m_AiData.StallIndex), stalls.end(),
                                       [](const auto& entry) { return !entry.second->m_CustomerInside; });
        if (free == stalls.end())
            return false;
        m_AiData.StallIndex = free->first;
    }
    m_CurrentTargetType = NavigationTargetType::Stall;
    Navigate(SelectTarget_Stall(true, m_AiData.StallIndex));
    return true;
}

// False when there are no stalls beyond.
bool AI::TryStallsFurtherOn()
{
    for (const auto& [place, stalls] : m_Spawner->m_OrnamentalStallDict) {
        if (place <= m_AiData.NavigationIndex || place >= kStallPlaceLimit || stalls.empty())
            continue;
        m_AiData.NavigationIndex = place;
        m_AiData.StallIndex = -1;
        // With all of this place's stalls taken, the search starts over from here. The answer is
        // still true, since FindPath has then settled the next step and the caller must not give
        // up as well.
        if (!StallEnter())
            FindPath();
        return true;
    }
    return false;
}

// The end of the road.

// There is money left and nothing to spend it on. Only the first town is forgiven that.
void AI::GiveUpShopping()
{
    m_HitPoint->AngerObj().SetActive(true);
    if (Player().MapIndex <= 0)
        return ReactAndLeave(UnlockActionType::None);
    // CostExp gets a negative amount: a bossAnger of 5 goes in as -5, and anyone else counts as
    // -1.
    Hub().CostExp(m_AiData.IsBoss() ? -Boss_Data::GetBoss_DataByIndex(APPStaticFunction::bossId)->bossAnger : -1);
    ReactAndLeave(IsLandUnlock(false));
}

void AI::ReactAndLeave(UnlockActionType reaction)
{
    m_UnlockActionType = reaction;
    m_Fsm.Fire(reaction == UnlockActionType::None ? EVENT_EXIT : EVENT_LANDUNLOCK);
}

// The first shop still collecting smiles decides the answer. For a gain that shop is enough; for a
// loss it needs at least one smile and a town after the first, otherwise the answer is None. The
// road sign is asked only if no shop is collecting, and the list must not be empty, as its last
// shop is read.
UnlockActionType AI::IsLandUnlock(bool increase)
{
    const List<Ref<Shop>>& shops = Hub().m_ShopList;
    for (int index = 0; index < shops.Count(); ++index) {
        if (shops[index]->State() != LandState::CollectingSmiles)
            continue;
        const bool hasSmilesToLose = Player().MapIndex >= 1 && shops[index]->GetShopData().m_LandUnlockSmile >= 1;
        if (!increase && !hasSmilesToLose)
            return UnlockActionType::None;
        m_AiData.NavigationIndex = index;
        return UnlockActionType::LandUnlock;
    }
    const Ref<RoadSign> sign = Hub().m_RoadSign;
    const bool signCollects =
        shops.back()->State() >= LandState::ReadyToBuild && sign && sign->m_ActiveState == RoadSignState::Locked;
    return signCollects ? UnlockActionType::MapUnlock : UnlockActionType::None;
}

// Cars.

bool AI::SupplyPath() const
{
    return m_AiData.IsCar() && !m_Spawner->m_AiTargetList.empty();
}

void AI::FindSupplyPath()
{
    if (m_AiData.IsSpent())
        return m_Fsm.Fire(EVENT_RESTART);

    int next = CheckNextTarget(m_AiData.NavigationIndex);
    if (next == -1 && m_Spawner->m_SupplyPathType == SupplyPathType::Restart) {
        m_Fsm.Fire(EVENT_RESTART);
    } else if (next == -1) {
        // A path that does not restart is driven back the way it came: the flag makes the next
        // search step by -1. EndLoading turns it forward again.
        m_SupplyCarFoward = false;
        next = CheckNextTarget(m_AiData.NavigationIndex);
    }
    m_CurrentTargetType = NavigationTargetType::Shop;
    if (next == -1)
        m_Fsm.Fire(EVENT_RESTART);
    else
        Navigate(SelectTarget_Supply(next));
}

// Returns a shop index, not a place on the path. A restarting path goes on from SupplyIndex: with
// path {2, 0, 3}, SupplyIndex 0 and shop 0 closed, the answer is 3 and SupplyIndex becomes 2.
int AI::GetNextSupplyTargetIndex(int index)
{
    const std::vector<int>& path = m_Spawner->m_SupplyPath;
    const int length = static_cast<int>(path.size());
    const bool restarts = m_Spawner->m_SupplyPathType == SupplyPathType::Restart;
    const int step = restarts || m_SupplyCarFoward ? 1 : -1;
    // The bounds lie one step outside the path at both ends, so the first step lands on its first
    // or last place. With length 4 an index of 9 becomes 4, and a backward search begins at 3.
    const int from = std::clamp(restarts ? m_AiData.SupplyIndex : index, -1, length);

    for (int place = from + step; place >= 0 && place < length; place += step) {
        if (!CanSupply(path[place]))
            continue;
        if (restarts)
            m_AiData.SupplyIndex = place;
        return path[place];
    }
    return -1;
}

bool AI::CanSupply(int shopIndex) const
{
    return m_Spawner->m_AiTargetList.contains(shopIndex) && IsOpen(shopIndex);
}

// The points.

Vec2 AI::SelectTarget_Shop(bool standby, int index)
{
    const auto target = m_Spawner->m_AiTargetList.find(index);
    if (target == m_Spawner->m_AiTargetList.end()) {
        Log::Error(Format("是否是准备位置{0}无效商店坐标{1}", standby, index));
        return {0, 0};
    }
    m_AiData.NavigationIndex = index;
    const Shop& shop = *target->second;
    return standby ? shop.m_StandbyPos->WorldPosition() + RandomInUnitCircle() * kStandbyRadius
                   : shop.m_ShopEnterPos->WorldPosition();
}

Vec2 AI::SelectTarget_Stall(bool standby, int index)
{
    const AIMgr::StallGroup& stalls = m_Spawner->m_OrnamentalStallDict.at(m_AiData.NavigationIndex);
    m_AiData.StallIndex = index == -1 ? 0 : index;
    // A stall that is not in the group is replaced by the first one there, so both the index and
    // the point stay usable. The group itself must exist and hold a stall.
    if (!stalls.contains(m_AiData.StallIndex) && !stalls.empty()) {
        Log::Error(Format("{0}无效装饰物位置{1}", m_AiData.NavigationIndex, m_AiData.StallIndex));
        m_AiData.StallIndex = stalls.begin()->first;
        Log::Error(Format("{0}修正装饰物位置{1}", m_AiData.NavigationIndex, m_AiData.StallIndex));
    }
    const OrnamentalStall& stall = *stalls.at(m_AiData.StallIndex);
    return (standby ? stall.m_StandbyPos : stall.m_ShopEnterPos)->WorldPosition();
}

Vec2 AI::SelectTarget_Supply(int index)
{
    const auto target = m_Spawner->m_AiTargetList.find(index);
    if (target == m_Spawner->m_AiTargetList.end()) {
        Log::Error(Format("无效商店坐标{0}", index));
        return {0, 0};
    }
    m_AiData.NavigationIndex = index;
    return target->second->m_SupplyPos->WorldPosition();
}

Vec2 AI::SelectTarget_RoadSign() const
{
    if (const Ref<RoadSign> sign = Hub().m_RoadSign)
        return sign->m_EnterPos->WorldPosition();
    Log::Error("无效路标坐标");
    return {0, 0};
}

Ref<Shop> AI::GetShopByNavigationIndex() const
{
    return Hub().m_ShopList[m_AiData.NavigationIndex];
}

Ref<OrnamentalStall> AI::GetStallByNavigationIndex()
{
    m_AiData.StallIndex = std::max(m_AiData.StallIndex, 0);
    return m_Spawner->m_OrnamentalStallDict.at(m_AiData.NavigationIndex).at(m_AiData.StallIndex);
}

} // namespace Pelcro

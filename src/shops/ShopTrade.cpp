/*
 * Runs the trade of a shop: whom it admits, what stock it takes in and how its earnings are
 * gathered by the minute. Manager, ornaments and research all lead to UpdateData, which rebuilds
 * the service, capacity and storage figures that admission, Room and GetBuffValue read. Separate
 * per-frame callbacks keep the stock flag and the clock, and changes of the flag lead to
 * ReportStock.
 */
#include "ads/AnalyticsMgr.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "panels/shop/UI_ShopInfo.h"
#include "shops/ManagerBonus.h"
#include "shops/Shop.h"
#include "shops/customers/AiData.h"
#include "town/DataMgr.h"

namespace Pelcro::Shopping {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kFramesPerEarningUpdate = 5;

} // namespace

int Shop::CheckShopState(AiType type)
{
    if (type == AiType::SupplyCar) {
        if (m_SupplyCarInside)
            return kRefuse;
        Log::Info("补货判断");
        // A car is admitted only while the shop is less than half full: with room for 50, a stock
        // of 24 admits it and 25 does not. Doubling in 64 bits cannot overflow.
        return 2 * int64_t{m_ShopData->m_Inventory} < m_StorageData->m_Storage ? kAdmit : kRefuse;
    }
    if (m_CustomerInside < m_CapacityData->Seats()) {
        // A free seat starts the count again, even if there are too few goods to admit the
        // customer. So aiNum counts refusals in a row for want of a seat.
        aiNum = 0;
        return m_ProductData->GoodsEnough() ? kAdmit : kRefuse;
    }
    // With an aiNumPop of 3, the third such refusal sets the flag. While it is set, the short
    // circuit stops the counting.
    if (!isPopularityShow && ++aiNum >= Constants().aiNumPop)
        isPopularityShow = true;
    return kRefuse;
}

int Shop::Supply(int count)
{
    // The caller gets back what did not fit: 25 units offered to a room of 10 add 10 and return
    // 15.
    const int taken = std::min(count, Room());
    m_ShopData->m_Inventory += taken;
    return count - taken;
}

// A stock of 60 in a storage of 50 gives 0, not -10, so Supply adds nothing and hands back the
// whole load.
int Shop::Room() const
{
    // A shop that has lost its manager may hold more than it has room for, and keeps it.
    return std::max(0, SaturatingSub(m_StorageData->m_Storage.Get(), m_ShopData->m_Inventory.Get()));
}

void Shop::Income(const Decimal& value)
{
    // Gathers the running minute's gold until RunClock hands it to CloseMinute.
    m_ShopData->m_CurrentMinuteEarn += value.ToBigInt();
}

void Shop::OnGoodsLevelUp()
{
    ++m_ShopData->m_GoodsLevelUpCount;
    AnalyticsMgr::OnShopLvAnalytics(m_ShopId, m_ShopData->m_GoodsLevelUpCount);
}

void Shop::WatchBonuses()
{
    const auto update = [this] { UpdateData(); };
    for (const OrnamentalType kind : {OrnamentalType::Hotdog, OrnamentalType::Icecream, OrnamentalType::Balloon})
        Listen(CurrentTown().Ornamental.Count(kind).Changed(), update);
    for (const ResearchKind kind : {ResearchKind::OrnamentBonus, ResearchKind::ShopCapacity, ResearchKind::ServiceTime})
        Listen(GetScienceTotalById(kind).Changed(), update);
    Watch(m_ShopData->m_CurrentManager, [this] { UpdateManager(); });
}

void Shop::UpdateManager()
{
    // The manager's bonuses must be set before UpdateData, which works them into the figures.
    m_CapacityData->m_ManagerSkill_Capacity = ManagerBonus::Capacity(m_ShopData->m_CurrentManager);
    m_StorageData->m_ManagerSkill_Storage = ManagerBonus::Storage(m_ShopData->m_CurrentManager);
    UpdateData();
}

void Shop::UpdateData()
{
    m_ServiceData->UpdateData();
    m_CapacityData->UpdateData();
    m_StorageData->UpdateData();
}

void Shop::WatchStock()
{
    EveryFrame([this] {
        if (IsOpen())
            CheckGoodsStock();
    });
    Listen(m_GoodsEnough.Changed(), [this](bool enough) { ReportStock(enough); });
}

void Shop::CheckGoodsStock()
{
    m_GoodsEnough = m_ProductData->GoodsEnough();
}

void Shop::ReportStock(bool enough)
{
    m_ShopInfo->StockOut(!enough);
    const Ref<DataMgr> hub = GameMgr::GetCurrentDataMgr();
    // There may be no current town, and then there is nowhere to keep the count.
    if (enough || !hub)
        return;
    // Counts the town's shops afresh instead of adding one, so a shop that sells out repeatedly is
    // not counted twice.
    const auto isSoldOut = [](const Ref<Shop>& shop) { return shop->IsOpen() && !shop->m_GoodsEnough; };
    hub->m_OutOfStockCount = static_cast<int>(std::ranges::count_if(hub->m_ShopList, isSoldOut));
}

void Shop::EarnInit()
{
    // Takes up the minute where the saved time left it: 125 seconds give 5.
    m_MinuteTimer = m_ShopData->m_ShopTime % kSecondsPerMinute;
    EveryFrame([this] {
        const Ref<DataMgr> hub = GameMgr::GetCurrentDataMgr();
        if (!hub)
            return;
        RunClock();
        // Only the shop's panel shows this figure, and it is dear to work out.
        if (hub->m_CurrentShopDataId == m_ShopId && World::Frame() % kFramesPerEarningUpdate == 0)
            UpdateEarning();
    });
}

void Shop::RunClock()
{
    m_Timer += World::DeltaTime();
    if (m_Timer < 1)
        return;
    m_Timer = 0;
    ++m_ShopData->m_ShopTime;
    if (++m_MinuteTimer >= kSecondsPerMinute) {
        m_MinuteTimer = 0;
        CloseMinute(m_ShopData->m_EarnPerMinutes, m_ShopData->m_CurrentMinuteEarn);
    }
}

void Shop::UpdateEarning()
{
    m_EarningPerPerson = m_ProductData->GetEarningPerPerson();
}

float Shop::GetBuffValue() const
{
    // More capacity raises the result and a longer service lowers it, as long as both sums are
    // positive.
    return (m_CapacityData->m_Capacity + Constants().shopEarningParam1) /
           (m_ServiceData->m_TimeSpend + Constants().shopEarningParam2);
}

void Shop::ShowEarningOld() const
{
    Log::Info(
        Format("商店{0}收益(公式):{1}", m_ShopId, m_ProductData->GetEarningPerPerson().ToFloat() * GetBuffValue()));
}

} // namespace Pelcro::Shopping

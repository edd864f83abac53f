/*
 * Drives two clocks from the frame, both still until GameStart is set. One counts seconds and
 * closes a minute of earnings at every sixtieth; the other runs the town's day. Income and costs
 * gather in m_SettlementData, which DailySettlement copies into the town and NextDayBegin
 * replaces. They are booked only while that record carries the town's current date.
 */
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

constexpr int kSecondsPerMinute = 60;

float DayLength()
{
    // The longest of the three wins: a dayTime of 100, a nightTimePoint of 120 and a nightTimeLeft
    // of 30 give 120.
    const auto& constants = Constants();
    return std::max<float>({constants.dayTime, constants.nightTimePoint, constants.dayTime - constants.nightTimeLeft});
}

} // namespace

void DataMgr::EarnInit()
{
    EveryFrame([this] {
        if (!Player().GameStart)
            return;
        m_Timer += World::DeltaTime();
        if (m_Timer < 1)
            return;
        m_Timer = 0;
        Player().managerTotalSalarys += GetSumNpsSalary();
        MapData& town = CurrentTown();
        ++town.GameTime;
        if (town.GameTime % kSecondsPerMinute == 0)
            CloseMinute(town.EarnPerMinutes, town.CurrentMinuteEarn);
    });
}

// The time of day is not saved: each visit to a town starts its day afresh.
void DataMgr::DayTimeInit()
{
    NextDayBegin(true);
    Watch(m_DayTime, [this](bool isDay) { m_DayTimeCount = isDay ? 0 : Constants().dayTime; });
    EveryFrame([this] { RunDayClock(); });
}

void DataMgr::RunDayClock()
{
    if (!m_DayTime || !Player().GameStart)
        return;
    m_DayTimeCount += World::DeltaTime();
    if (m_DayTimeCount < DayLength())
        return;
    // NextDayBegin raises this again, and that change sets the count back to 0 through the watch
    // in DayTimeInit.
    m_DayTime = false;
    RestoreDurable();
    // Must come before NextDayBegin, which moves the date on and replaces the record.
    DailySettlement();
    if (CurrentTown().Date > 0)
        Start(WaitForMapGuideEnd());
    NextDayBegin(false);
}

void DataMgr::NextDayBegin(bool firstDay)
{
    MapData& town = CurrentTown();
    if (!firstDay)
        ++town.Date;
    SetTaskDayNumId(DailyCounter::kDayBegun, 1);
    m_SettlementData = SettlementData(town.Date);
    for (const auto& [id, shop] : town.Shops)
        if (shop.IsOpen())
            m_SettlementData.m_ShopSalesDataDictionary.Add(id);
    m_DayTime = true;
}

void DataMgr::DailySettlement()
{
    if (!HasRecordForToday())
        return;
    // Emptying the total as it is read keeps the same salaries from being charged again the next
    // day.
    const BigInt salaries = std::exchange(Player().managerTotalSalarys, 0);
    CurrentTown().Gold -= salaries;
    // Booked before the copy below, so that the stored report includes the salaries.
    ManagerSalaryCost(salaries);
    CurrentTown().RecentSettlementData = m_SettlementData;
}

void DataMgr::RestoreDurable()
{
    // A manager who runs a shop is passed over unless both m_IsRep and m_Unlocked are set.
    for (auto& [id, manager] : Player().Managers)
        if ((manager.m_IsRep && manager.m_Unlocked) || !manager.RunsShop())
            manager.UseDurable(false);
}

bool DataMgr::HasRecordForToday() const
{
    return m_SettlementData.m_Date == CurrentTown().Date;
}

void DataMgr::DailyIncome(int shopId, const Decimal& value)
{
    if (!HasRecordForToday())
        return;
    const BigInt income = value.ToBigInt();
    CurrentTown().CurrentMinuteEarn += income;
    m_SettlementData.OnGoodsIncome(shopId, income);
}

void DataMgr::DailyCost(const BigInt& value)
{
    if (HasRecordForToday())
        m_SettlementData.m_Total.m_Cost += value;
}

void DataMgr::ManagerSalaryCost(const BigInt& value)
{
    if (HasRecordForToday())
        m_SettlementData.m_ManagerSalary += value;
}

} // namespace Pelcro

/*
 * Books a day's income and costs, adding each amount to the sums it belongs to, and picks out the
 * best and worst earning shops.
 */
#include "data/save/SettlementData.h"

namespace Pelcro {

void SettlementData::OnGoodsIncome(int shopId, const BigInt& income)
{
    m_ShopSalesDataDictionary.GetOrAdd(shopId).m_Income += income;
    m_Goods.m_Income += income;
    m_Total.m_Income += income;
}

void SettlementData::OnGoodsCost(int shopId, const BigInt& cost)
{
    m_ShopSalesDataDictionary.GetOrAdd(shopId).m_Cost += cost;
    m_Goods.m_Cost += cost;
    m_Total.m_Cost += cost;
}

void SettlementData::OnManagerCost(const BigInt& cost)
{
    // Booked to no shop and not to goods, so the total's cost is more than that of the goods by
    // the salaries.
    m_Total.m_Cost += cost;
    m_ManagerSalary += cost;
}

std::array<int, 2> SettlementData::BestAndWorstShops() const
{
    int best = 0;
    int worst = 0;
    // Below 0, so that a shop that took nothing can still be the best.
    BigInt bestIncome = -1;
    std::optional<BigInt> worstIncome;
    for (const auto& [shopId, sales] : m_ShopSalesDataDictionary) {
        if (!worstIncome || sales.m_Income < *worstIncome) {
            worst = shopId;
            worstIncome = sales.m_Income;
        }
        if (sales.m_Income > bestIncome) {
            best = shopId;
            bestIncome = sales.m_Income;
        }
    }
    return {best, worst};
}

} // namespace Pelcro

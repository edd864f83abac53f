#pragma once

#include "data/save/Record.h"

#include <array>

namespace Pelcro {

// Money taken and spent.
struct SalesData {
    BigInt m_Income;
    BigInt m_Cost;

    BigInt m_Profit() const { return m_Income - m_Cost; }

    FIELD_LIST(SalesData, m_Income, m_Cost)
};

// One day's takings of one town.
struct SettlementData {
    int m_Date = 0;
    SalesData m_Goods;
    BigInt m_ManagerSalary;
    int m_Visitors = 0;
    SalesData m_Total;
    OrderedMap<int, SalesData> m_ShopSalesDataDictionary; // By shop id.

    SettlementData() = default;
    explicit SettlementData(int date) : m_Date(date) {}

    // Recording.
    void OnGoodsIncome(int shopId, const BigInt& income);
    void OnGoodsCost(int shopId, const BigInt& cost);
    void OnManagerCost(const BigInt& cost);

    // The ids of the shops with the highest and the lowest income. Ties go to the first, and no shops give {0, 0}.
    std::array<int, 2> BestAndWorstShops() const;
    Found<const SalesData> GetShopSalesData(int shopId) const { return m_ShopSalesDataDictionary.Find(shopId); }

    FIELD_LIST(SettlementData, m_Date, m_Goods, m_ManagerSalary, m_Visitors, m_Total, m_ShopSalesDataDictionary)
};

} // namespace Pelcro

#pragma once

#include "data/save/ShopData.h"

namespace Pelcro::Shopping {

// What a customer has claimed on entering a shop, and will pay on leaving.
struct ShoppingList {
    int m_GoodsCount = 0;
    Decimal m_TotalPrice;
};

// What a shop's goods come to: how many a customer takes, what they cost, and whether any are left.
class ProductData {
public:
    // What SaveShoppingList is given for anybody but the boss.
    static constexpr int kOrdinaryCustomer = -1;

    explicit ProductData(int shopId);

    const int m_ShopId;
    const Found<ShopData> m_ShopData;

    // One customer's purchase. Every unit is priced at the sum of all the goods on sale.
    int SalesCount() const;
    Decimal GetEarningPerPerson() const;
    // The price of a unit, as GoodsData::Price gives it, and what the goods at their top level add to that.
    Decimal GetSinglePrice(int managerId) const;
    Decimal GetMaxGoodsShowTxt() const;

    // Claims the stock for one customer, `inCount` times over for the boss. Short stock does not lower the price.
    ShoppingList SaveShoppingList(int inCount);
    static Decimal Consume(const ShoppingList& list) { return list.m_TotalPrice; }
    // Whether there is stock that nobody inside has claimed.
    bool GoodsEnough() const;

    // Upgrades. GetCurrentGoodsData is the lowest gold price among the current rows of unfinished slots, or -1.
    bool LevelMax() const;
    bool LevelUpAllowed() const;
    BigInt GetCurrentGoodsData() const;
    // The row whose price an unfinished slot's next step costs: its first while it is locked, and then the next one.
    static const GoodsDictionaryProperty& PendingRow(const GoodsData& goods);

private:
    float UnitPrice() const;
    float TopLevelBonus() const;
};

} // namespace Pelcro::Shopping

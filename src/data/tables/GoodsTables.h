#pragma once

#include "data/Kinds.h"
#include "data/tables/Table.h"

// The goods of the 32 shops. The rules read them through GoodsDictionary.h.
namespace Pelcro {

// One rank of one goods slot. Ids equal positions, and the five ranks of a slot follow one another.
struct GoodsDictionaryProperty {
    static constexpr int kTopRank = 4;
    static constexpr int kTopLevel = 5;

    int id = 0;
    std::string name;
    std::string describe;
    int type = 0;         // The slot.
    int breakRank = 0;    // The rank within the slot, from 0.
    int breakRankReq = 0; // The level shown, from 1.
    double priceBase = 0; // What this rank adds to the price of a unit.
    float priceRat = 0;
    double costBase = 0;
    float costReduce = 0;
    float timeCost = 0;
    float timeReduce = 0;
    double upgradeCostBase = 0;
    float upgradeCostRat = 0;
    float breaktime = 0;
    int gift = 0; // In row 0, the stock that the shop starts with.
    int numberReduce = 0;
    GoodsCurrency pointCostType{};
    BigInt pointCost; // The price of reaching this row; at rank 0, of unlocking the slot.
    int consumer = 0; // Units that one customer buys.
    int goldTxt = 0;  // The percentage added to the shop's earnings at the top level.

    bool IsFirst() const { return breakRank == 0 && breakRankReq == 1; }
    bool IsLast() const { return breakRank == kTopRank && breakRankReq == kTopLevel; }

    FIELD_LIST(GoodsDictionaryProperty, id, name, describe, type, breakRank, breakRankReq, priceBase, priceRat,
               costBase, costReduce, timeCost, timeReduce, upgradeCostBase, upgradeCostRat, breaktime, gift,
               numberReduce, pointCostType, pointCost, consumer, goldTxt)
};

// clang-format off
#define FOR_EACH_SHOP(X)                                                                                               \
    X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15)                              \
    X(16) X(17) X(18) X(19) X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31)
// clang-format on

// Shop0_Goods to Shop31_Goods.
#define DECLARE_GOODS_TABLE(shopId) DECLARE_TABLE_OF(Shop##shopId##_Goods, GoodsDictionaryProperty)
FOR_EACH_SHOP(DECLARE_GOODS_TABLE)
#undef DECLARE_GOODS_TABLE

// Only its length counts: the number of shops that have goods.
struct GoodsMenu_Property {
    int id = 0;
    std::string dataName;

    FIELD_LIST(GoodsMenu_Property, id, dataName)
};
DECLARE_TABLE(GoodsMenu)

} // namespace Pelcro

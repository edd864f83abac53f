#pragma once

#include "data/Kinds.h"
#include "data/tables/Table.h"

// The tables of the shop buildings and their levels.
namespace Pelcro {

// One shop building. Its id, the shop's number over all towns, equals its position.
struct ShopLevelUp_Property {
    int id = 0;
    int map = 0;   // Its town.
    int index = 0; // Its place in that town.
    int land = 0;  // The stage at which its plot opens.
    std::string shopName;
    int smile = 0; // Smiles that the plot must collect.
    BigInt price;  // To build it.
    BigInt cost;
    float timeBase = 0; // Seconds of service at capacity level 0.
    int storageMax = 0; // The highest storage level.
    float capacityBase = 0;
    float capacityCoe = 0; // Capacity gained by a level.
    int capacityMax = 0;   // The highest capacity level.
    List<int> image;       // The capacity level at which each look begins; negative for a look it never has.

    FIELD_LIST(ShopLevelUp_Property, id, map, index, land, shopName, smile, price, cost, timeBase, storageMax,
               capacityBase, capacityCoe, capacityMax, image)
};
DECLARE_TABLE(ShopLevelUp)

// What an open shop adds to its town's video rewards, as a fraction.
struct Shop_AdsBonus_Property {
    int id = 0;
    float bonus = 0;

    FIELD_LIST(Shop_AdsBonus_Property, id, bonus)
};
DECLARE_TABLE(Shop_AdsBonus)

// One level of a per-level table, by position, with a column for each shop.
template <class Value>
struct ShopLevelRow {
    int level = 0;
    Value shop0{}, shop1{}, shop2{}, shop3{}, shop4{}, shop5{}, shop6{}, shop7{};
    Value shop8{}, shop9{}, shop10{}, shop11{}, shop12{}, shop13{}, shop14{}, shop15{};
    Value shop16{}, shop17{}, shop18{}, shop19{}, shop20{}, shop21{}, shop22{}, shop23{};
    Value shop24{}, shop25{}, shop26{}, shop27{}, shop28{}, shop29{}, shop30{}, shop31{};

    FIELD_LIST(ShopLevelRow, level, shop0, shop1, shop2, shop3, shop4, shop5, shop6, shop7, shop8, shop9, shop10,
               shop11, shop12, shop13, shop14, shop15, shop16, shop17, shop18, shop19, shop20, shop21, shop22, shop23,
               shop24, shop25, shop26, shop27, shop28, shop29, shop30, shop31)
};
using Shop_Capacity_Property = ShopLevelRow<BigInt>;
using Shop_Storage_Property = ShopLevelRow<int>;
using Shop_StorageCost_Property = ShopLevelRow<BigInt>;
using Shop_Time_Property = ShopLevelRow<BigInt>;
DECLARE_POSITION_TABLE(Shop_Capacity)
DECLARE_POSITION_TABLE(Shop_Storage)
DECLARE_POSITION_TABLE(Shop_StorageCost)
DECLARE_POSITION_TABLE(Shop_Time)

// A shop's cell in those tables, before any bonus: the prices of leaving a level, and the storage and time at one. A
// level or a shop that the table lacks gives 0.
BigInt CapacityPriceAt(int shopId, int level);
BigInt StoragePriceAt(int shopId, int level);
int StorageAt(int shopId, int level);
BigInt ServiceTimeAt(int shopId, int level);

} // namespace Pelcro

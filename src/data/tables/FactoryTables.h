#pragma once

#include "data/tables/Table.h"

// The factory's three upgrade lines. Levels count from 0, and a price is that of the next level, by town id.
namespace Pelcro {

// One production level.
struct PlantShopNum_Property {
    int id = 0;
    int shopNum = 0; // Goods made in one cycle.
    List<BigInt> shopGold;
    int view = 0;      // The picture's number.
    int supplyIn = 0;  // Goods that a car loads in a second.
    int supplyOut = 0; // Goods that it unloads in a second.

    FIELD_LIST(PlantShopNum_Property, id, shopNum, shopGold, view, supplyIn, supplyOut)
};
DECLARE_TABLE(PlantShopNum)

// One car-count level.
struct PlantCarNum_Property {
    int id = 0;
    int carNum = 0;
    List<BigInt> carNumGold;

    FIELD_LIST(PlantCarNum_Property, id, carNum, carNumGold)
};
DECLARE_TABLE(PlantCarNum)

// One car-capacity level. Its rates add to those of the production level.
struct PlantCarCapacity_Property {
    int id = 0;
    int carCapacity = 0;
    List<BigInt> carCapacityGold;
    int supplyIn = 0;
    int supplyOut = 0;

    FIELD_LIST(PlantCarCapacity_Property, id, carCapacity, carCapacityGold, supplyIn, supplyOut)
};
DECLARE_TABLE(PlantCarCapacity)

} // namespace Pelcro

#pragma once

#include "data/Kinds.h"
#include "data/tables/Table.h"

// The ornaments of each town.
namespace Pelcro {

// One ornament kind of one town. Its position in the table is its OrnamentalType.
struct Ornamentals {
    int id = 0;
    std::string name;
    std::string describe;
    int function = 0;
    float value = 0; // The bonus of each ornament bought.
    Currency costType{};
    List<BigInt> costValue; // The next ornament's price, by the number already bought.
    int max = 0;
    int visitCount = 0; // Visits before a stall can be collected.
    BigInt maxGoldStorage;
    float goldStorage = 0; // What a visit stores, in minutes of earnings.
    float time = 0;
    std::string unlockLevel;

    FIELD_LIST(Ornamentals, id, name, describe, function, value, costType, costValue, max, visitCount, maxGoldStorage,
               goldStorage, time, unlockLevel)
};
DECLARE_TABLE_OF(Ornamental, Ornamentals)
DECLARE_TABLE_OF(Ornamental0, Ornamentals)
DECLARE_TABLE_OF(Ornamental1, Ornamentals)
DECLARE_TABLE_OF(Ornamental2, Ornamentals)
DECLARE_TABLE_OF(Ornamental3, Ornamentals)

// A town's row for a kind. A town that is not available uses the rows of town 0.
const Ornamentals& OrnamentRow(int mapId, OrnamentalType kind);

} // namespace Pelcro

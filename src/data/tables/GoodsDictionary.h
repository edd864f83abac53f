#pragma once

#include "data/tables/GoodsTables.h"
#include "engine/core/OrderedMap.h"

namespace Pelcro {

// One shop's goods rows, by id.
struct GoodsDictionaryData {
    void AddGoodsDictionaryData(int id, const GoodsDictionaryProperty& row);
    TableRow<GoodsDictionaryProperty> GetGoodsDictionaryDataByID(int id) const;

    OrderedMap<int, GoodsDictionaryProperty> GoodsDictionaryDataArray;

    static constexpr const char* kRecordName = "GoodsDictionaryData";
};

// Builds every shop's dictionary from the goods tables. It comes after the tables and before the player.
void GoodsDataInit();

// A shop's dictionary, or none.
TableRow<GoodsDictionaryData> GetGoodsDictionaryData(int shopId);

// The highest level of a slot, or -1 if the shop has no such slot.
int GetGoodsDictionaryMaxLevel(int shopId, int slot);

} // namespace Pelcro

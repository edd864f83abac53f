/*
 * Gathers the separate goods tables into one dictionary per shop, so that goods can be found by
 * shop id and row id. GoodsDataInit rebuilds every dictionary from the loaded tables, and the
 * lookups read only these copies, so a table loaded again shows up only after another call.
 */
#include "data/tables/GoodsDictionary.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Pelcro {
namespace {

// The rows are held by reference, so those loaded after this array is built are seen too.
struct GoodsTable {
    const List<GoodsDictionaryProperty>& rows;
    TableRow<GoodsDictionaryProperty> (*findById)(int id);
};

#define GOODS_TABLE(id)                                                                                                \
    {Shop##id##_Goods_Data::Shop##id##_GoodsDataArray, Shop##id##_Goods_Data::GetShop##id##_Goods_DataByID},
// The macro lists the shops in order from 0, so a shop's id is its position here.
const GoodsTable kGoodsTables[kShopCount] = {FOR_EACH_SHOP(GOODS_TABLE)};

OrderedMap<int, GoodsDictionaryData> dictionaries;

void WriteGoodsDataInDictionary(int shopId)
{
    GoodsDictionaryData& dictionary = dictionaries.Add(shopId);
    // The dictionary is already added, so a shop without a goods table gets an empty one, not
    // none.
    if (shopId >= kShopCount)
        return;
    const GoodsTable& table = kGoodsTables[shopId];
    // Ids equal positions, so the row count bounds the ids.
    for (int id = 0; id < table.rows.Count(); ++id)
        dictionary.AddGoodsDictionaryData(id, *table.findById(id));
}

} // namespace

void GoodsDictionaryData::AddGoodsDictionaryData(int id, const GoodsDictionaryProperty& row)
{
    GoodsDictionaryDataArray.Add(id, row);
}

TableRow<GoodsDictionaryProperty> GoodsDictionaryData::GetGoodsDictionaryDataByID(int id) const
{
    const GoodsDictionaryProperty* row = GoodsDictionaryDataArray.Find(id);
    if (!row)
        Log::Error(fmt::format("GoodsDictionaryDataArray中没有该ID：{}", id));
    return row;
}

void GoodsDataInit()
{
    dictionaries.Clear();
    for (int shopId = 0; shopId < GoodsMenu_Data::GoodsMenuDataArray.Count(); ++shopId)
        WriteGoodsDataInDictionary(shopId);
}

TableRow<GoodsDictionaryData> GetGoodsDictionaryData(int shopId)
{
    return dictionaries.Find(shopId);
}

// The level stands in the slot's rank 4 row, so the four lower ranks are passed over.
int GetGoodsDictionaryMaxLevel(int shopId, int slot)
{
    if (const auto goods = GetGoodsDictionaryData(shopId))
        for (const auto& [id, row] : goods->GoodsDictionaryDataArray)
            if (row.type == slot && row.breakRank == GoodsDictionaryProperty::kTopRank)
                return row.breakRankReq;
    return -1;
}

} // namespace Pelcro

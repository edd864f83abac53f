/*
 * Reads one cell of a per-level shop table for each lookup, with the level choosing the row and
 * the shop id the column. The four public lookups share Cell and differ in the table and in what
 * they log.
 */
#include "data/tables/ShopTables.h"

#include "data/tables/GoodsTables.h"
#include "engine/core/Log.h"

namespace Pelcro {
namespace {

bool HasColumn(int shopId)
{
    return shopId >= 0 && shopId < kShopCount;
}

template <class Value>
Value Cell(const List<ShopLevelRow<Value>>& rows, int shopId, int level, const char* beyondTable = "容量数据越界!")
{
#define SHOP_COLUMN(id) &ShopLevelRow<Value>::shop##id,
    // Index i holds the i-th shop that FOR_EACH_SHOP names, so that list must run in id order.
    static constexpr Value ShopLevelRow<Value>::*kColumns[kShopCount] = {FOR_EACH_SHOP(SHOP_COLUMN)};
#undef SHOP_COLUMN

    if (level >= rows.Count()) {
        Log::Error(beyondTable);
        return 0;
    }
    // A level of -1 reads row 0.
    return HasColumn(shopId) ? rows[std::max(level, 0)].*kColumns[shopId] : 0;
}

} // namespace

BigInt CapacityPriceAt(int shopId, int level)
{
    // Only logs; Cell then returns 0 for such a shop.
    if (!HasColumn(shopId))
        Log::Error("容量价格没有配置");
    return Cell(Shop_Capacity_Data::Shop_CapacityDataArray, shopId, level);
}

BigInt StoragePriceAt(int shopId, int level)
{
    return Cell(Shop_StorageCost_Data::Shop_StorageCostDataArray, shopId, level);
}

int StorageAt(int shopId, int level)
{
    return Cell(Shop_Storage_Data::Shop_StorageDataArray, shopId, level);
}

BigInt ServiceTimeAt(int shopId, int level)
{
    return Cell(Shop_Time_Data::Shop_TimeDataArray, shopId, level, "服务时间数据越界!");
}

} // namespace Pelcro

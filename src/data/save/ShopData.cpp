/*
 * Fills a new shop from its goods table, with one slot for each type, holding the row whose
 * breakRank is 0; a shop without goods data stays empty.
 */
#include "data/save/ShopData.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Pelcro::Shopping {

ShopData::ShopData(int shopId) : m_ShopId(shopId)
{
    const auto goods = GetGoodsDictionaryData(shopId);
    if (!goods)
        return;
    for (const auto& [id, row] : goods->GoodsDictionaryDataArray) {
        if (row.breakRank != 0)
            continue;
        if (m_Goods.Contains(row.type)) {
            Log::Error(fmt::format("已存在:{}.{}.{}", row.type, row.id, row.name));
            continue;
        }
        GoodsData& slot = m_Goods.Add(row.type);
        slot.m_GoodsId = row.id;
        slot.m_ShopId = shopId;
        // Starting stock comes only with goods 0 of type 0.
        if (row.type == 0 && row.id == 0) {
            slot.OneStatrUp();
            m_Inventory += row.gift;
        }
    }
}

} // namespace Pelcro::Shopping

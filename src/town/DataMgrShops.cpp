/*
 * Links the shops that stand in the town, held in m_ShopList, with their saved data, which is
 * keyed by shop id. ShopDataInit hands each shop its data and then sets the watches that redraw
 * land and react to sold-out goods. The other methods look shops up or work out figures over the
 * open ones.
 */
#include "town/DataMgr.h"

#include "data/tables/OfferTables.h"
#include "data/tables/ShopTables.h"
#include "shops/Shop.h"

namespace Pelcro {

void DataMgr::ShopDataInit()
{
    // The lookup is dereferenced at once, so each shop in the list must have saved data under its
    // id.
    for (const Ref<Shop>& shop : m_ShopList)
        shop->Init(*GetShopDataById(shop->m_ShopId));
    Watch(Player().Prosperity, [this] {
        for (const Ref<Shop>& shop : m_ShopList)
            shop->SetLandSprite();
    });
    Watch(m_OutOfStockCount, [](int soldOut) {
        // The limit is read from the table at each change, and each change at or above it calls
        // ESProductView again.
        if (soldOut >= Produce_Data::GetProduce_DataByID(0)->count)
            ESProductView();
    });
}

Ref<Shop> DataMgr::GetShopById(int id) const
{
    const auto found = std::ranges::find(m_ShopList, id, [](const Ref<Shop>& shop) { return shop->m_ShopId; });
    return found == m_ShopList.end() ? nullptr : *found;
}

Ref<Shop> DataMgr::GetShopByIndex(int index) const
{
    return index < m_ShopList.Count() ? m_ShopList[index] : nullptr;
}

Found<ShopData> DataMgr::GetShopDataByIndex(int index) const
{
    // The index is a place in m_ShopList, not an id, so the shop's id has to be fetched first.
    return index < CurrentTown().Shops.Count() ? GetShopDataById(m_ShopList[index]->m_ShopId) : nullptr;
}

float DataMgr::GetShopBonus(const MapData& town)
{
    float bonus = 0;
    for (const auto& [id, shop] : town.Shops)
        if (shop.IsOpen())
            bonus += Shop_AdsBonus_Data::GetShop_AdsBonus_DataByID(id)->bonus;
    return bonus;
}

Found<ShopData> DataMgr::GetLowestIncomeShopId()
{
    Found<ShopData> lowest;
    // The test for an empty result lets the first open shop in and guards the comparison after it.
    // On a tie the earlier shop stays: earnings of 40, 25 and 25 give the second. With no shop
    // open the result is null.
    for (auto& [id, shop] : CurrentTown().Shops)
        if (shop.IsOpen() && (!lowest || shop.GetEarnPerMinute() < lowest->GetEarnPerMinute()))
            lowest = &shop;
    return lowest;
}

} // namespace Pelcro

#include "town/DataMgr.h"

#include "data/tables/ShopTables.h"

namespace Pelcro {

// LATER(shops): define ShopDataInit, GetShopById, GetShopByIndex and GetShopDataByIndex here

float DataMgr::GetShopBonus()
{
    float bonus = 0;
    for (const auto& [id, shop] : CurrentTown().Shops)
        if (shop.IsOpen())
            bonus += Shop_AdsBonus_Data::GetShop_AdsBonus_DataByID(id)->bonus;
    return bonus;
}

Found<ShopData> DataMgr::GetLowestIncomeShopId()
{
    Found<ShopData> lowest;
    for (auto& [id, shop] : CurrentTown().Shops)
        if (shop.IsOpen() && (!lowest || shop.GetEarnPerMinute() < lowest->GetEarnPerMinute()))
            lowest = &shop;
    return lowest;
}

} // namespace Pelcro

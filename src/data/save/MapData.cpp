/*
 * Sets up a new town: starting gold and research points, then a record for each building row of
 * its map.
 */
#include "data/save/MapData.h"

#include "data/tables/AppConst.h"
#include "data/tables/ProgressTables.h"
#include "data/tables/ShopTables.h"

namespace Pelcro {

MapData::MapData(int mapId)
    : Gold(Constants().defaultGold), ResearchPoints(Level_Data::GetLevel_DataByIndex(0)->researchPoint),
      timeDiamond(Constants().miracleDiamondBuildTime)
{
    const auto& buildings = ShopLevelUp_Data::ShopLevelUpDataArray;
    for (int shopId = 0; shopId < buildings.Count(); ++shopId) {
        if (buildings[shopId].map != mapId)
            continue;
        // The row's position serves as both key and id; index 0, not id 0, opens the plot.
        ShopData& shop = Shops.Add(shopId, shopId);
        if (buildings[shopId].index == 0)
            shop.m_LandState = LandState::ReadyToBuild;
    }
}

} // namespace Pelcro

/*
 * Overwrites the global tables with a handful of rows whose values are easy to work out by hand.
 * Each table is either assigned whole or cleared before rows are added, so a repeated call starts
 * from the same state and drops a test's changes. The goods dictionary is built in the middle,
 * after the goods tables it depends on.
 */
#include "support/SmallTables.h"

#include "data/tables/GoodsDictionary.h"
#include "data/tables/TableList.h"

using namespace Pelcro;

namespace {

// Rows go slot by slot, with the ranks from 0 to kTopRank inside each. The id is the number of
// rows before the new one, so slot 1 begins at id kTopRank + 1. The price of a rank above 0 is an
// increment: up to rank 2 they add up to 10 + 5 + 5 = 20.
List<GoodsDictionaryProperty> TwoSlots()
{
    List<GoodsDictionaryProperty> rows;
    for (int slot = 0; slot < 2; ++slot)
        for (int rank = 0; rank <= GoodsDictionaryProperty::kTopRank; ++rank)
            rows.Add({.id = rows.Count(),
                      .type = slot,
                      .breakRank = rank,
                      .breakRankReq = rank + 1,
                      .priceBase = rank == 0 ? 10.0 : 5.0,
                      .gift = 7,
                      .consumer = 1,
                      .goldTxt = 25});
    return rows;
}

} // namespace

void UseSmallTables()
{
    AppConst_Data::AppConstDataArray = {.defaultGold = 500,
                                        .defaultDiamond = 20,
                                        .storeTotelStart = 30,
                                        .miracleDiamondBuildTime = 600,
                                        .adsMinimumGoldBonus = 100};
    Level_Data::LevelDataArray = {{.id = 1, .exp = 10, .researchPoint = 4, .lvCoe = 2.5f},
                                  {.id = 2, .exp = 20, .researchPoint = 6},
                                  {.id = 3, .exp = 30, .researchPoint = 8}};
    GameMapList_Data::GameMapListDataArray = {{.id = 0, .mapIndex = {0, 1, 2, 3}}};

    // These two tables are filled by Add below, so old rows have to go first.
    Map_Data::MapDataArray.clear();
    ShopLevelUp_Data::ShopLevelUpDataArray.clear();
    for (int town = 0; town < kTownCount; ++town) {
        // The level ranges join up: town 0 has 0 to 2, town 1 has 2 to 4, and so on.
        Map_Data::MapDataArray.Add({.id = town, .npcManagerAdd = 2, .levelLimit = 2 * town, .maxLevel = 2 * town + 2});
        // Shop ids run on across the towns while the index starts again in each: town 2 gets shops
        // 4 and 5 with indexes 0 and 1.
        for (int index = 0; index < 2; ++index)
            ShopLevelUp_Data::ShopLevelUpDataArray.Add({.id = 2 * town + index, .map = town, .index = index});
    }

    GoodsMenu_Data::GoodsMenuDataArray = {{.id = 0}, {.id = 1}};
    Shop0_Goods_Data::Shop0_GoodsDataArray = TwoSlots();
    Shop1_Goods_Data::Shop1_GoodsDataArray = TwoSlots();
    // Has to follow the goods tables; a test that changes them later must call it again for the
    // dictionary to follow.
    GoodsDataInit();

    for (List<Ornamentals>* table : {&Ornamental0_Data::Ornamental0DataArray, &Ornamental1_Data::Ornamental1DataArray,
                                     &Ornamental2_Data::Ornamental2DataArray, &Ornamental3_Data::Ornamental3DataArray})
        *table = List<Ornamentals>(kOrnamentKinds);

    // The office of a town that has never been visited reads row 51.
    TaskShopPre_Data::TaskShopPreDataArray = {{.id = 51}};
    Direct_Data::DirectDataArray = {{.id = 0}, {.id = 1}};
    Science_Data::ScienceDataArray.clear();
}

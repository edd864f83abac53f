/*
 * Gathers the table headers and names their tables in two lists, so that code needed for every
 * loaded table can be written once as a macro X and expanded over them. Table.cpp passes its
 * defining macros this way. X receives the bare name, such as Level, and builds Level_Property,
 * Level_Data and LevelDataArray from it by pasting. A name therefore needs its declaration in one
 * of the included headers, and may stand in only one list, once.
 */
#pragma once

#include "data/tables/AppConst.h"
#include "data/tables/FactoryTables.h"
#include "data/tables/GoodsTables.h"
#include "data/tables/OfferTables.h"
#include "data/tables/OrnamentTables.h"
#include "data/tables/ProgressTables.h"
#include "data/tables/ShopTables.h"
#include "data/tables/SpareTables.h"
#include "data/tables/StaffTables.h"
#include "data/tables/TaskTables.h"

// Every row table that is loaded, but for the goods tables, which FOR_EACH_SHOP names.
// clang-format off
#define FOR_EACH_ID_TABLE(X)                                                                                           \
    X(Level) X(Map) X(GameMapList) X(Station) X(Train) X(CustomerPower) X(Prosperity)                                  \
    X(ShopLevelUp) X(Shop_AdsBonus) X(GoodsMenu)                                                                       \
    X(PlantShopNum) X(PlantCarNum) X(PlantCarCapacity)                                                                 \
    X(Ornamental) X(Ornamental0) X(Ornamental1) X(Ornamental2) X(Ornamental3)                                          \
    X(Direct) X(DirectServeCD) X(NpcStudy) X(Science) X(ScienceAward)                                                  \
    X(Achievement) X(Activity) X(Comic) X(DailyLoginReward) X(DailyTask) X(DailyTaskReward) X(LoginReward)             \
    X(TaskRandom) X(TaskShopPre) X(TaskText) X(Turntable) X(Invest)                                                    \
    X(Service) X(Produce) X(GoldX2) X(RandomEventCooldown)                                                             \
    X(IAPVip) X(IAPGift) X(IAPStoreDiamod) X(IAPStoreGold) X(IAPProductId)                                             \
    X(RankInfo) X(Broke) X(Offline) X(FireBalloon)

// Tables declared with DECLARE_POSITION_TABLE. They have no lookup by id, so a name moved to the
// list above would make Table.cpp define a member that its class does not declare.
#define FOR_EACH_POSITION_TABLE(X)                                                                                     \
    X(CustomerRank) X(Boss) X(Shop_Capacity) X(Shop_Storage) X(Shop_StorageCost) X(Shop_Time)
// clang-format on

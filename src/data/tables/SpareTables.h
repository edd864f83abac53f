/*
 * Declares six tables, each as a row type with its column list and a class of lookups that
 * DECLARE_TABLE writes.
 */
#pragma once

#include "data/tables/Table.h"

// Tables that belong to the data format but that no rule reads.
namespace Pelcro {

struct RankInfo_Property {
    int Id = 0;
    std::string Name;
    int GoldMagni = 0;
    int lvMagni = 0;

    FIELD_LIST(RankInfo_Property, Id, Name, GoldMagni, lvMagni)
};
DECLARE_TABLE(RankInfo)

struct Broke_Property {
    int id = 0;
    std::string number;

    FIELD_LIST(Broke_Property, id, number)
};
DECLARE_TABLE(Broke)

struct Offline_Property {
    int id = 0;
    int number = 0;

    FIELD_LIST(Offline_Property, id, number)
};
DECLARE_TABLE(Offline)

struct FireBalloon_Property {
    int id = 0;
    std::string name;
    std::string describe;
    int unlockLevel = 0;
    float timeSpace = 0;
    float timeDuration = 0;
    int rewardType = 0;
    int reward = 0;

    FIELD_LIST(FireBalloon_Property, id, name, describe, unlockLevel, timeSpace, timeDuration, rewardType, reward)
};
DECLARE_TABLE(FireBalloon)

// The last two are not even loaded.

struct Sales_Property {
    int id = 0;
    int level = 0;
    double discount = 0;
    int salesCount = 0;

    FIELD_LIST(Sales_Property, id, level, discount, salesCount)
};
// FOR_EACH_ID_TABLE does not name Sales or Plant, so Table.cpp defines both by hand. Adding one to
// that list means removing its line there, or it would be defined twice.
DECLARE_TABLE(Sales)

struct Plant_Property {
    int id = 0;
    float speed = 0;
    float speedGold = 0;
    int carNum = 0;
    int carNumGold = 0;
    int carCapacity = 0;
    int carCapacityGold = 0;

    FIELD_LIST(Plant_Property, id, speed, speedGold, carNum, carNumGold, carCapacity, carCapacityGold)
};
DECLARE_TABLE(Plant)

} // namespace Pelcro

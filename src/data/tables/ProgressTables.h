#pragma once

#include "data/tables/Table.h"

// The tables of the player's progress: levels, towns, stations, trains and customers.
namespace Pelcro {

// One player level. Ids run from 1, and the last is the highest level.
struct Level_Property {
    int id = 0;
    int exp = 0; // Experience needed to leave this level, and the base of experience rewards.
    int landUnlock = 0;
    int diamondReward = 0;
    int unlockPerson = 0;    // The customer kind that this level introduces.
    int64_t personBlood = 0; // The base of a customer's purse.
    double diamondCD = 0;    // Seconds of one cycle of the diamond statue.
    int diamondOut = 0;
    float offlineRatio = 0;
    int offlineTime = 0;   // The longest absence that pays, in seconds.
    int researchPoint = 0; // Granted on reaching the level, and the base of research-point rewards.
    float gold = 0;        // The level-up reward, in minutes of earnings.
    float lvCoe = 0;       // Scales the research and experience rewards of company activities.

    FIELD_LIST(Level_Property, id, exp, landUnlock, diamondReward, unlockPerson, personBlood, diamondCD, diamondOut,
               offlineRatio, offlineTime, researchPoint, gold, lvCoe)
};
DECLARE_TABLE(Level)

// One town, by town id.
struct Map_Property {
    int id = 0;
    int isLocked = 0;
    BigInt LockedGold; // What this town pays to unlock the next.
    std::string mapName;
    std::string mapExplain;
    float timeLimit = 0;
    int bossActiveLevel = 0;
    int npcManagerAdd = 0; // Scales the salaries shown.
    int levelLimit = 0;    // The player level from which the town can be unlocked.
    int maxLevel = 0;      // The highest player level in this town.
    List<int> mapView;     // The player levels at which its prosperity stages begin.

    bool IsAvailable() const { return isLocked != -1; }

    FIELD_LIST(Map_Property, id, isLocked, LockedGold, mapName, mapExplain, timeLimit, bossActiveLevel, npcManagerAdd,
               levelLimit, maxLevel, mapView)
};
DECLARE_TABLE(Map)

// The order in which the towns are played, for one device language.
struct GameMapList_Property {
    int id = 0;
    int systemLanguage = 0;
    List<int> mapIndex; // Town ids.

    FIELD_LIST(GameMapList_Property, id, systemLanguage, mapIndex)
};
DECLARE_TABLE(GameMapList)

// One station level, from 1.
struct Station_Property {
    int id = 0;
    float timesSpace = 0; // Seconds between two waves.
    List<BigInt> cost;    // The price of the next level, by town id.
    int view = 0;         // The picture's number.

    FIELD_LIST(Station_Property, id, timesSpace, cost, view)
};
DECLARE_TABLE(Station)

// One train level, from 1.
struct Train_Property {
    int id = 0;
    int number = 0;    // Customers in a wave.
    List<BigInt> cost; // The price of the next level, by town id.
    int view = 0;      // Extra carriages.

    FIELD_LIST(Train_Property, id, number, cost, view)
};
DECLARE_TABLE(Train)

// The customer mix at one player level.
struct CustomerPower_Property {
    int id = 0;
    List<int> defaultCustomerId; // The kinds that open every wave, and how many of each.
    List<int> defaultCustomerCount;
    // The draw weight of each kind for the rest of the wave.
    float customer0 = 0, customer1 = 0, customer2 = 0, customer3 = 0, customer4 = 0;
    float customer5 = 0, customer6 = 0, customer7 = 0, customer8 = 0, customer9 = 0;
    float customer10 = 0, customer11 = 0, customer12 = 0, customer13 = 0, customer14 = 0;
    float customer15 = 0, customer16 = 0, customer17 = 0, customer18 = 0, customer19 = 0;

    // The weights of the 18 kinds that are drawn. The last two columns are spare.
    List<float> Weights() const;

    FIELD_LIST(CustomerPower_Property, id, defaultCustomerId, defaultCustomerCount, customer0, customer1, customer2,
               customer3, customer4, customer5, customer6, customer7, customer8, customer9, customer10, customer11,
               customer12, customer13, customer14, customer15, customer16, customer17, customer18, customer19)
};
DECLARE_TABLE(CustomerPower)

// One customer kind, by position.
struct CustomerRank_Property {
    int customer = 0;
    float coefficient = 0; // Scales the level's purse.
    int effect = 0;
    int view = 0; // The picture's number.

    FIELD_LIST(CustomerRank_Property, customer, coefficient, effect, view)
};
DECLARE_POSITION_TABLE(CustomerRank)

// One kind of boss customer, by position.
struct Boss_Property {
    int customer = 0;      // The boss kind that this row's range of favourable rates selects.
    float coefficient = 0; // Scales the purse.
    float discount = 0;
    int shopNum = 0; // Buys as much as this many customers.
    std::string name;
    int effect = 0;
    float exp = 0; // The reward, as a share of the level's experience.
    std::string dialog;
    std::string dialogOk;
    std::string dialogNo;
    int likeMin = 0; // The range includes likeMin and not likeMax.
    int likeMax = 0;
    std::string bossstart;
    int bossAnger = 0; // What leaving it unserved costs.

    FIELD_LIST(Boss_Property, customer, coefficient, discount, shopNum, name, effect, exp, dialog, dialogOk, dialogNo,
               likeMin, likeMax, bossstart, bossAnger)
};
DECLARE_POSITION_TABLE(Boss)

// The company activities on offer at one prosperity stage.
struct Prosperity_Property {
    static constexpr int kLastStage = 4;

    int id = 0;
    List<int> activityList; // Negative entries are skipped.
    int npcNum = 0;

    FIELD_LIST(Prosperity_Property, id, activityList, npcNum)
};
DECLARE_TABLE(Prosperity)

} // namespace Pelcro

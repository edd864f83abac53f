#pragma once

#include "data/save/ActivityData.h"
#include "data/save/Boss.h"
#include "data/save/OrnamentalData.h"
#include "data/save/Plant.h"
#include "data/save/SettlementData.h"
#include "data/save/ShopData.h"
#include "data/save/TaskRandomData.h"

namespace Pelcro {

enum class TownStatus { Locked, Unlocked, Entered };

// The customers who have left a town, and how many of them were satisfied.
struct StreetEfficiency {
    int m_Like = 0;
    int m_Total = 0;

    FIELD_LIST(StreetEfficiency, m_Like, m_Total)
};

// One town. All four exist from the start, whether or not the player has reached them.
struct MapData {
    Observable<TownStatus> Status{TownStatus::Locked};
    Observable<std::string> Name{"BEAUTIFUL TOWN"};
    BigInt Gold;
    BigInt TotalAssets;              // All that has been spent.
    OrderedMap<int, ShopData> Shops; // By shop id.
    Observable<int> Date{1};         // The day's number.
    Observable<int> StationLevel{1};
    Observable<int> TrainLevel{1};
    Observable<int> ResearchPoints{0};
    Observable<std::string> Earning{"0/S"};
    StreetEfficiency Efficiency;
    OrnamentalData Ornamental;
    Observable<double> DiamondCoolDown{0}; // The statue's cycle.
    Observable<double> FamousCoolDown{0};
    Observable<double> SpeakerCoolDown{0};
    Observable<double> FireBalloonCoolDown{0};
    DateTime LastTimeLogin;            // The last save during play.
    DateTime TaskTimeLogin;            // The last reset of the daily tasks.
    Observable<double> timeDiamond{0}; // Seconds until the statue is built.
    Observable<int> AllDiamondNum{0};
    Observable<int> statueDiamondAdd{0}; // Diamonds waiting at the statue.
    Observable<float> TipsCooldown{0};
    Observable<double> GoldRewardCoolDown{180};
    Observable<double> DoubleRewardCoolDown{300};
    Observable<float> DoubleRewardTime{0};
    OrderedMap<int, std::shared_ptr<ActivityData>> Activitys; // Shared, as a list row may outlive the day's refresh.
    Observable<bool> ActivitysCreated{false};
    Observable<int> GameTime{0}; // Seconds played here.
    MinuteEarnings EarnPerMinutes;
    BigInt CurrentMinuteEarn;
    SettlementData RecentSettlementData{1};
    List<bool> favorableRate; // Whether each of the latest customers left satisfied, oldest first.
    OrderedMap<int, Pelcro::Boss> Boss;
    Plant plant;
    OrderedMap<int, Observable<bool>> IapGoldDictionary; // The gold packs whose first-time bonus is taken.
    TaskRandomState taskRandomState;

    // A new town has its starting gold, and its first plot ready to build on.
    MapData() = default;
    explicit MapData(int mapId);

    BigInt GetEarnPerMinute() const { return MeanPerMinute(EarnPerMinutes); }

    FIELD_LIST(MapData, Status, Name, Gold, TotalAssets, Shops, Date, StationLevel, TrainLevel, ResearchPoints, Earning,
               Efficiency, Ornamental, DiamondCoolDown, FamousCoolDown, SpeakerCoolDown, FireBalloonCoolDown,
               LastTimeLogin, TaskTimeLogin, timeDiamond, AllDiamondNum, statueDiamondAdd, TipsCooldown,
               GoldRewardCoolDown, DoubleRewardCoolDown, DoubleRewardTime, Activitys, ActivitysCreated, GameTime,
               EarnPerMinutes, CurrentMinuteEarn, RecentSettlementData, favorableRate, Boss, plant, IapGoldDictionary,
               taskRandomState)
};

} // namespace Pelcro

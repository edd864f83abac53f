#pragma once

#include "data/save/CDItme.h"
#include "data/save/ManagerData.h"
#include "data/save/MapData.h"
#include "data/save/ScienceData.h"
#include "data/save/TaskRecords.h"

namespace Pelcro {

struct SettingData {
    Observable<bool> Music{true};
    Observable<bool> Sound{true};

    FIELD_LIST(SettingData, Music, Sound)
};

// What analytics is told of the player: new, or come from an earlier version.
enum class PlayerKind { Earlier = -1, New = 1 };

// The root of the save: everything that the player owns. Game code reaches it through data/Player.h.
// Records that can be dropped while a panel still shows them are held by shared pointers, which are never null.
struct PlayerData {
    Observable<PlayerKind> playerIdType{PlayerKind::New};
    Observable<bool> isPlayerIdType{false}; // That has been reported.
    DateTime PlayerLostFocusTime;           // The last save; timers catch up from here.
    DateTime PlayerOfflineTime;             // Offline earnings count from here.

    // Progress.
    Observable<int> MapListId{0}; // The GameMapList row that orders the towns.
    Observable<int> MapIndex{0};  // The current town's place in that order. Changing it changes town.
    Observable<int> Level{1};
    Observable<float> Smile{0}; // Experience toward the next level.
    Observable<int> Prosperity{0};
    OrderedMap<int, MapData> MapDatas; // By town id.
    List<std::shared_ptr<AchievementInfo>> achievementDicLv;
    OrderedMap<int, ScienceData> Sciences;
    OrderedMap<ResearchKind, ScienceAttributeAdd> SciencesTypeTotalAtt;

    // Today's tasks, points, DailyCounter counts and opened chests.
    OrderedMap<int, std::shared_ptr<TaskDayData>> isTaskDayID;
    Observable<int> TaskDayNum{0};
    OrderedMap<int, int> TaskDayNumId;
    List<int> TaskDayAwardNumId;

    OrderedMap<std::string, CDItme> GameCd; // Timers, by TimerName.

    // Tallies over the whole game.
    Observable<int> TaskDayAwardCount{0};
    Observable<int> TaskDayFinishedCount{0};
    Observable<int> CompanyTaskFinishedCount{0};
    Observable<int> NegativeyieldTimes{0};
    Observable<bool> NegativeyieldTigger{false}; // The present spell of negative gold is counted.
    Observable<int> CostopenTimes{0};            // End-of-day reports opened.
    Observable<int> ManagerInTimes{0};
    Observable<int> LevelupAdsTimes{0};

    Observable<int64_t> Diamond{0};

    // Sign-in, and the random event.
    Observable<int> LoginReward{0}; // Days signed in this cycle, for the bar.
    Observable<int> LoginRewardCount{0};
    Observable<int> LoginRewardTotalCount{0}; // Days signed in this cycle, for the day that is due.
    Observable<AdsRandomEventType> m_CurrentEventType{AdsRandomEventType::None};
    OrderedMap<DateTime, SigninItemData> SignInDictionary;
    DateTime SignInFirstDateTime;
    DateTime CurrentLoginDateTime; // The day of the last daily reset.
    DateTime NextRewardDate;       // The day of the last sign-in.

    Observable<bool> FirstTimeLogin{true}; // Until the first save during play.
    OrderedMap<int, ManagerData> Managers;
    OrderedMap<int, TaskMain> taskMain;
    Observable<bool> taskFinished{false};
    Observable<bool> ManagerUnlocked{false};
    Observable<int> Language{1};

    // The tutorial.
    Observable<bool> Tutorial{true};   // It is still running.
    Observable<bool> GameStart{false}; // Its opening is over, and the town's clocks run.
    Observable<int> TutorialStepValue{0};
    OrderedMap<int, Observable<bool>> TutorialStep;

    BigInt ESServiceRecord;
    Observable<int> ESProductRecord{0};
    SettingData Setting;
    Observable<int> EvaluateTimes{0}; // Rating prompts shown.

    // Hiring.
    List<int> JobTimeNpcId; // The candidates.
    Observable<bool> isFreeJob{true};
    Observable<bool> isJobAllNpc{false};

    Observable<bool> AdsEnabled{false};
    BigInt managerTotalSalarys;
    OrderedMap<int, CDAll> AllCD;
    Observable<bool> CustomerAngryTrigger{false};

    // Videos watched, by offer. Each is absent, and reads 0, until it is first counted.
    Observable<int> SupplyAllAdsTimes = Observable<int>::Absent();
    Observable<int> DoubleRewardAdsTimes = Observable<int>::Absent();
    Observable<int> EfficientServiceAdsTimes = Observable<int>::Absent();
    Observable<int> BrokeAdsTimes = Observable<int>::Absent();
    Observable<int> OfflineAdsTimes = Observable<int>::Absent();
    Observable<int> TurntableAdsTimes = Observable<int>::Absent();

    // Offers.
    Observable<bool> AdsFree{false};
    Observable<int> IAPGiftLevel{0};
    Observable<int> AdsNumTotal{0};
    OrderedMap<int, Observable<bool>> IapDiamondDictionary; // The diamond packs whose first-time bonus is taken.
    OrderedMap<int, Observable<bool>> IapGiftTriggerDictionary;

    OrderedMap<int, std::shared_ptr<TaskRandomData>> playerTaskRandomDic; // The current document task, if any.
    OrderedMap<std::string, int> shopIapNum;

    // A player who starts now, with four new towns. The default constructor gives a blank for a save to be read into.
    static std::unique_ptr<PlayerData> NewPlayer();

    FIELD_LIST(PlayerData, playerIdType, isPlayerIdType, PlayerLostFocusTime, PlayerOfflineTime, MapListId, MapIndex,
               Level, Smile, Prosperity, MapDatas, achievementDicLv, Sciences, SciencesTypeTotalAtt, isTaskDayID,
               TaskDayNum, TaskDayNumId, TaskDayAwardNumId, GameCd, TaskDayAwardCount, TaskDayFinishedCount,
               CompanyTaskFinishedCount, NegativeyieldTimes, NegativeyieldTigger, CostopenTimes, ManagerInTimes,
               LevelupAdsTimes, Diamond, LoginReward, LoginRewardCount, LoginRewardTotalCount, m_CurrentEventType,
               SignInDictionary, SignInFirstDateTime, CurrentLoginDateTime, NextRewardDate, FirstTimeLogin, Managers,
               taskMain, taskFinished, ManagerUnlocked, Language, Tutorial, GameStart, TutorialStepValue, TutorialStep,
               ESServiceRecord, ESProductRecord, Setting, EvaluateTimes, JobTimeNpcId, isFreeJob, isJobAllNpc,
               AdsEnabled, managerTotalSalarys, AllCD, CustomerAngryTrigger, SupplyAllAdsTimes, DoubleRewardAdsTimes,
               EfficientServiceAdsTimes, BrokeAdsTimes, OfflineAdsTimes, TurntableAdsTimes, AdsFree, IAPGiftLevel,
               AdsNumTotal, IapDiamondDictionary, IapGiftTriggerDictionary, playerTaskRandomDic, shopIapNum)
};

} // namespace Pelcro

#pragma once

#include "data/tables/Table.h"

namespace Pelcro {

// The game's global tuning. Times are in seconds.
struct AppConst_Property {
    // Number text.
    int goldLengthShow = 0;    // Not 0: the grouped style.
    int goldDisplayLength = 0; // 1: two decimals, not one.

    // A new player.
    int defaultGold = 0;
    int defaultDiamond = 0;
    int storeTotelStart = 0;     // The factory's stock.
    int selectMapByLanguage = 0; // 1: the device's language picks the order of the towns.

    // The day and time away.
    float dayTime = 0;
    float nightTimePoint = 0;
    int nightTimeLeft = 0;
    int offlineTimeLimit = 0; // An absence must be longer than this to pay.

    // The player levels at which features open.
    int managerUnlockLevel = 0;
    int signInUnlockLevel = 0;
    int dailyTaskUnlockLevel = 0;
    int achievementUnlockLevel = 0;
    int scienceUnlock_Level = 0;
    int ornamentalUnlockLevel = 0;
    int activityUnlock_Level = 0;
    int factoryUnlockLevel = 0;
    int mainQuestUnlockLevel = 0;
    int upGameLevel = 0; // The level-up video.
    int roadSignTutorialLevel = 0;
    int iapStoreUnlockLevel = 0;
    int iapGoldLockLevel = 0; // The store's gold page.

    // The numbers of open shops at which features open.
    int randomAdsUnlockLimit = 0;
    int produceUnlockLimit = 0;
    int serviceUnlockLimit = 0;
    int bossShopNum = 0;
    List<int> evaluateTiming; // The rating prompts.

    // Customers.
    int customerCountLimit = 0;
    float trainAnimTime = 0;
    float serviceTimeLimit = 0;    // The shortest service time.
    float AIshopCD = 0;            // The gap between customers who finish one after another.
    float aiDialogDisableTime = 0; // How long a speech bubble stays.
    int aiNumPop = 0;              // Customers turned away in a row before a shop is called popular.
    int aiNumPopCtnTime = 0;       // How long that bubble stays.
    int aiNumPopCdTime = 0;        // The pause before it comes again.
    int bossTimeCD = 0;

    // The favourable rate: how many visits it needs and keeps, and how a low one slows the waves.
    int favorableRateMin = 0;
    int favorableRateMax = 0;
    float lowFavorableRateValue = 0; // In percent.
    float lowFavorableRateDelay = 0;
    float lowFavorableRateDelayMax = 0;
    float metroRateTips = 0; // The fraction from which the station suggests an upgrade.

    // Shops and the factory.
    float TitleImgColor = 0; // The fraction of stock below which a shop's title turns red.
    int supplyDiamondCost = 0;
    int plantShopMaxNum = 0;     // The most stock the factory holds.
    float plantShopCD = 0;       // One production cycle.
    int plantShopTipsNum = 0;    // The stock above which its hint shows.
    int plantShopTipsMinNum = 0; // The stock at which the hint clears.

    // The diamond statue.
    int statueDiamond = 0; // The most it holds.
    float miracleDiamondBuildTime = 0;
    float miracleDiamondSpeedup = 0;

    // Managers and research.
    double jobsExpDiamond = 0; // The price of new candidates.
    int jobsisTimeCD = 0;      // Above 0, the candidates are revealed one by one.
    int isJobTimeCD = 0;       // The wait for a free refresh.
    float diamondSciTime = 0;  // Diamonds for each second of research skipped.

    // Rewards and offers.
    BigInt adsMinimumGoldBonus;   // The least that a minute of earnings counts for.
    int questGoldLimit = 0;       // The least gold that a quest pays.
    int ESServiceDiableCount = 0; // Shops out of stock at which the service offer pauses.
    int adsfreeActiveTiming = 0;  // Videos watched before the ad-free offer.
    float iapGoldBonus = 0;       // Its gold, in minutes of earnings.
    int iapFreeItem = 0;          // The wait for the store's free item.
    int iapFreeItemNum = 0;
    int mAdsItemNum = 0; // Diamonds for the diamond video.

    // Tips and the tutorial.
    int tipsCooldown = 0;
    int tipsTriggerTime = 0; // How long gold must stay below zero for its tip.
    float guideHandTime = 0;
    int tutorialStep1CustomerId = 0;
    int tutorialStep2CustomerId = 0;
    int factoryGoodCondition = 0; // The stock below which the factory is introduced.
    BigInt map2TutorialReward;
    int stationUnlockTips = 0; // The tutorial step that comes before the station's hint.

    // Switches: 1 is on.
    int newEnabled = 0;          // News flashes.
    int evaluateEnabled = 0;     // The rating prompt.
    int buildProcessEnabled = 0; // The build-progress panel.
    int diamondConfirm = 0;      // Offering the store when diamonds run short.

    // No rule reads these.
    int dailySettlementTimer = 0;
    int tipsHoldTime = 0;
    float shopEarningParam1 = 0;
    float shopEarningParam2 = 0;
    int goodsMaxCount = 0;
    int salesTrigger = 0;
    int salesLimit = 0;
    int supplyTrigger = 0;
    int supplyCount = 0;
    int supplyAdsCount = 0;
    float tutorialAiShoppingTime = 0;
    float salesDiscount = 0;
    float iapDisconnectTime = 0;

    FIELD_LIST(AppConst_Property, goldLengthShow, goldDisplayLength, customerCountLimit, offlineTimeLimit, dayTime,
               nightTimePoint, dailySettlementTimer, nightTimeLeft, defaultGold, defaultDiamond, jobsExpDiamond,
               jobsisTimeCD, trainAnimTime, tipsCooldown, tipsTriggerTime, tipsHoldTime, isJobTimeCD, shopEarningParam1,
               shopEarningParam2, managerUnlockLevel, signInUnlockLevel, dailyTaskUnlockLevel, achievementUnlockLevel,
               scienceUnlock_Level, serviceTimeLimit, evaluateTiming, adsMinimumGoldBonus, ornamentalUnlockLevel,
               activityUnlock_Level, factoryUnlockLevel, statueDiamond, goodsMaxCount, salesTrigger, salesLimit,
               supplyTrigger, supplyCount, supplyAdsCount, supplyDiamondCost, randomAdsUnlockLimit, produceUnlockLimit,
               serviceUnlockLimit, questGoldLimit, selectMapByLanguage, guideHandTime, upGameLevel, aiDialogDisableTime,
               tutorialAiShoppingTime, mainQuestUnlockLevel, tutorialStep1CustomerId, tutorialStep2CustomerId,
               salesDiscount, favorableRateMin, favorableRateMax, miracleDiamondBuildTime, miracleDiamondSpeedup,
               bossTimeCD, lowFavorableRateDelay, lowFavorableRateDelayMax, lowFavorableRateValue, plantShopMaxNum,
               plantShopCD, AIshopCD, TitleImgColor, factoryGoodCondition, storeTotelStart, aiNumPop, aiNumPopCtnTime,
               aiNumPopCdTime, plantShopTipsNum, plantShopTipsMinNum, newEnabled, evaluateEnabled, buildProcessEnabled,
               bossShopNum, ESServiceDiableCount, metroRateTips, roadSignTutorialLevel, map2TutorialReward,
               diamondSciTime, stationUnlockTips, diamondConfirm, adsfreeActiveTiming, iapGoldBonus,
               iapStoreUnlockLevel, iapDisconnectTime, iapGoldLockLevel, iapFreeItem, iapFreeItemNum, mAdsItemNum)
};

// The one table that is a single record.
struct AppConst_Data {
    static AppConst_Property AppConstDataArray;
};

inline const AppConst_Property& Constants()
{
    return AppConst_Data::AppConstDataArray;
}

} // namespace Pelcro

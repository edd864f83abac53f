"""The game's one record of constants. Times are in seconds."""

from . import curves
from .curves import tidy
from .pace import UNLOCKS
from .plan import PLANS


def _starting_gold():
    """Enough for all that the first play makes the player buy, and a little over."""
    meadow = PLANS[0]
    _, second_loaf = meadow.goods(0)[1]
    return tidy(1.25 * (meadow.prices("plot", 0)[0] + second_loaf + meadow.prices("train")[0]))


def tables():
    least_reward = tidy(PLANS[0].income(1), 1)
    return {"AppConst": dict(
        # A new player.
        defaultGold=_starting_gold(), defaultDiamond=20, storeTotelStart=200, selectMapByLanguage=0,

        # The first play.
        tutorialStep1CustomerId=0, tutorialStep2CustomerId=1, factoryGoodCondition=25, stationUnlockTips=6,
        map2TutorialReward=tidy(2 * PLANS[1].income(0), 1), guideHandTime=3, aiDialogDisableTime=2,

        # What opens when: by level, then by the number of open shops.
        mainQuestUnlockLevel=UNLOCKS["quests"], factoryUnlockLevel=UNLOCKS["factory"],
        managerUnlockLevel=UNLOCKS["managers"], signInUnlockLevel=UNLOCKS["sign_in"], upGameLevel=UNLOCKS["sign_in"],
        scienceUnlock_Level=UNLOCKS["research"], dailyTaskUnlockLevel=UNLOCKS["daily_tasks"],
        ornamentalUnlockLevel=UNLOCKS["ornaments"], achievementUnlockLevel=UNLOCKS["achievements"],
        roadSignTutorialLevel=UNLOCKS["road_sign"], iapStoreUnlockLevel=UNLOCKS["store"],
        activityUnlock_Level=UNLOCKS["activities"], iapGoldLockLevel=UNLOCKS["gold_store"],
        bossShopNum=3, produceUnlockLimit=3, serviceUnlockLimit=4, randomAdsUnlockLimit=5,

        # The clock.
        dayTime=600, nightTimePoint=540, nightTimeLeft=0, offlineTimeLimit=240,

        # Customers.
        customerCountLimit=120, trainAnimTime=curves.TRAIN_SECONDS, serviceTimeLimit=2, AIshopCD=0.3, bossTimeCD=540,
        favorableRateMin=20, favorableRateMax=40, lowFavorableRateValue=40, lowFavorableRateDelay=2,
        lowFavorableRateDelayMax=curves.wave_gap(0) + 6,

        # The factory and the statue.
        plantShopCD=curves.PRODUCTION_SECONDS, plantShopMaxNum=3000, supplyDiamondCost=2,
        statueDiamond=20, miracleDiamondBuildTime=900, miracleDiamondSpeedup=300, mAdsItemNum=5,

        # Staff and research.
        jobsExpDiamond=10, jobsisTimeCD=3, isJobTimeCD=900, diamondSciTime=0.02,

        # Rewards and offers.
        adsMinimumGoldBonus=least_reward, questGoldLimit=least_reward, adsfreeActiveTiming=5, iapGoldBonus=3,
        iapFreeItem=4 * 3600, iapFreeItemNum=10, diamondConfirm=1, ESServiceDiableCount=2,

        # Hints and displays.
        goldLengthShow=0, goldDisplayLength=1, newEnabled=1, buildProcessEnabled=1, TitleImgColor=0.2,
                             metroRateTips=0.8,
        aiNumPop=4, aiNumPopCtnTime=4, aiNumPopCdTime=20, plantShopTipsNum=100, plantShopTipsMinNum=20,
        tipsCooldown=300, tipsTriggerTime=30,

        # The rating prompt stays off until there is a store page to send the player to.
        evaluateEnabled=0, evaluateTiming=[10, 20],
    )}

"""The columns of every table, and how each type is spelled in the JSON that the game reads.

A column is `name:type`, or just `name` for an int. `[]` makes a list. `text` is a Text that is given a key,
`text1` and `text2` one that may use so many arguments. A leading `-` marks a column that the game never
reads: rows may leave it out.
"""

import json
import re

from catalogue import SHOPS, TOWNS
from pipeline import ContentError

KINDS_IN_MIX = 20


def _per_shop(kind, unread=""):
    return "-level " + " ".join(f"{unread}shop{shop.id}:{kind}" for shop in SHOPS)


_ORNAMENT = ("-id name:text describe:text1 -function value:float costType costValue:big[] max visitCount "
             "maxGoldStorage:big goldStorage:float -time:float -unlockLevel:string")
_GOODS = ("id name:text -describe:string type breakRank breakRankReq priceBase:double -priceRat:float -costBase:double "
          "-costReduce:float -timeCost:float -timeReduce:float -upgradeCostBase:double -upgradeCostRat:float "
          "-breaktime:float gift -numberReduce pointCostType pointCost:big consumer goldTxt")

COLUMNS = {
    "Level": "id exp -landUnlock -diamondReward unlockPerson personBlood:long diamondCD:double -diamondOut "
             "offlineRatio:float offlineTime researchPoint gold:float lvCoe:float",
    "Map": "id isLocked LockedGold:big mapName:text mapExplain:text -timeLimit:float bossActiveLevel npcManagerAdd "
           "levelLimit maxLevel mapView:int[]",
    "GameMapList": "id systemLanguage mapIndex:int[]",
    "Station": "id timesSpace:float cost:big[] view",
    "Train": "id number cost:big[] view",
    "CustomerPower": "id defaultCustomerId:int[] defaultCustomerCount:int[] "
                     + " ".join(f"customer{kind}:float" for kind in range(KINDS_IN_MIX)),
    "CustomerRank": "-customer coefficient:float -effect view",
    "Boss": "customer coefficient:float -discount:float shopNum name:text -effect exp:float dialog:text2 "
            "dialogOk:text1 dialogNo:text likeMin likeMax bossstart:text2 bossAnger",
    "Prosperity": "id activityList:int[] -npcNum",

    "ShopLevelUp": "id map index land shopName:text smile price:big -cost:big timeBase:float storageMax "
                   "capacityBase:float capacityCoe:float capacityMax image:int[]",
    "Shop_Capacity": _per_shop("big"),
    "Shop_Storage": _per_shop("int"),
    "Shop_StorageCost": _per_shop("big"),
    "Shop_Time": _per_shop("big", "-"),
    "Shop_AdsBonus": "id bonus:float",
    "GoodsMenu": "id dataName:string",
    **{f"Shop{shop.id}_Goods": _GOODS for shop in SHOPS},

    "PlantShopNum": "id shopNum shopGold:big[] view supplyIn supplyOut",
    "PlantCarNum": "id carNum carNumGold:big[]",
    "PlantCarCapacity": "id carCapacity carCapacityGold:big[] supplyIn supplyOut",
    "Ornamental": _ORNAMENT,
    **{f"Ornamental{town.id}": _ORNAMENT for town in TOWNS},

    "Direct": "id ImgId directName:text star unbSkills powerDes:text SkillType durable salary:float salaryMax:float "
              "-expectSalaryAdd IsJobTime studyExpend:double goldBonus goldAdd:int[] offline offlineAdd:int[] online "
              "onlineAdd:int[] crit critAdd:int[] critDamage buyDiamond -expendDurable restoreDurable refreshType "
              "serveCD serveCDMinus:int[] AddShopCapacity:float[] AddShopNum:float[] subBossCd:float[] "
              "AddShopStorageCap:float[] CarCd:float[]",
    "DirectServeCD": "id -directTxt:string num:float",
    "NpcStudy": "id expGold:double mathPow:double method:double",
    "Science": "id scieType addType property:string scienceName:text Des:text1 iocn:string isShow timeCD resType "
               "unlockLevel awardId -maxLv",
    "ScienceAward": "id type awardNum",

    "Achievement": "id name:text describe:text2 stage:string type iDtype isShow",
    "Activity": "id Type rewardNum:float rewardGold:big time:float managersCount describe:text name:text "
                "needGold:float",
    "Comic": "id hasSubtitle subtitle:text comic:string comicText:captions resource:string",
    "DailyLoginReward": "id type number resignType resignNumber",
    "DailyTask": "id questName:text1 count points isShow mapList:int[]",
    "DailyTaskReward": "id count rewardDiamond rewardGold",
    "LoginReward": "id count type number",
    "TaskRandom": "id rate:float NumReward awardTyep:float[] awardNum:float[] expendTyep:float[] expendNum:float[] "
                  "describe:text name:text CD:float awardRand:float[] awardTyepIn:float[] viewId",
    "TaskShopPre": "id shop neeDgold:big num numAdd CD",
    "TaskText": "id taskId name:text1 describe:text2 -receive:string taskType isOpen need:int[] repeat -iocn:string "
                "typeAward awardNum:float lvShow",
    "Turntable": "id tyep num rate",
    "Invest": "id -rewardtype number",

    "Service": "id buffTime buff:float time cooldown",
    "Produce": "id -buffTime -buff:float time cooldown count -supply:float",
    "GoldX2": "id number rate cooldown cooldownBtn resultBf:float opLv",
    "RandomEventCooldown": "id time cooldown",
    "IAPVip": "id enable type value content:text1",
    "IAPGift": "id gold:float diamond tech managers levelCon timeCon displayTime displayPrice:double "
               "dialog:text1 iapId",
    "IAPStoreDiamod": "id diamond:big gift:big tip iapId",
    "IAPStoreGold": "id gold:float gift:float tip price:double",
    "IAPProductId": "id -type -productName:string productId:string price:double -iosShopId:string",

    "AppConst": """goldLengthShow goldDisplayLength customerCountLimit offlineTimeLimit dayTime:float
        nightTimePoint:float -dailySettlementTimer nightTimeLeft defaultGold defaultDiamond jobsExpDiamond:double
        jobsisTimeCD trainAnimTime:float tipsCooldown tipsTriggerTime -tipsHoldTime isJobTimeCD
        -shopEarningParam1:float -shopEarningParam2:float managerUnlockLevel signInUnlockLevel dailyTaskUnlockLevel
        achievementUnlockLevel scienceUnlock_Level serviceTimeLimit:float evaluateTiming:int[]
        adsMinimumGoldBonus:big ornamentalUnlockLevel activityUnlock_Level factoryUnlockLevel statueDiamond
        -goodsMaxCount -salesTrigger -salesLimit -supplyTrigger -supplyCount -supplyAdsCount supplyDiamondCost
        randomAdsUnlockLimit produceUnlockLimit serviceUnlockLimit questGoldLimit selectMapByLanguage
        guideHandTime:float upGameLevel aiDialogDisableTime:float -tutorialAiShoppingTime:float mainQuestUnlockLevel
        tutorialStep1CustomerId tutorialStep2CustomerId -salesDiscount:float favorableRateMin favorableRateMax
        miracleDiamondBuildTime:float miracleDiamondSpeedup:float bossTimeCD lowFavorableRateDelay:float
        lowFavorableRateDelayMax:float lowFavorableRateValue:float plantShopMaxNum plantShopCD:float AIshopCD:float
        TitleImgColor:float factoryGoodCondition storeTotelStart aiNumPop aiNumPopCtnTime aiNumPopCdTime
        plantShopTipsNum plantShopTipsMinNum newEnabled evaluateEnabled buildProcessEnabled bossShopNum
        ESServiceDiableCount metroRateTips:float roadSignTutorialLevel map2TutorialReward:big diamondSciTime:float
        stationUnlockTips diamondConfirm adsfreeActiveTiming iapGoldBonus:float iapStoreUnlockLevel
        -iapDisconnectTime:float iapGoldLockLevel iapFreeItem iapFreeItemNum mAdsItemNum""",
}

# Loaded with the rest, though nothing reads them. They are built without rows.
UNREAD_TABLES = ("Broke", "FireBalloon", "Offline", "RankInfo")

_LIMITS = {"int": 2 ** 31, "long": 9 * 10 ** 18, "big": 10 ** 27}


def _keyed(text, arguments, texts):
    for wording in text:
        if re.search("[{}]", re.sub(r"\{(\d)\}", lambda m: "" if int(m[1]) < arguments else m[0], wording)):
            raise ContentError(f"the game passes {arguments} arguments to {wording!r}")
    return texts.add(*text)


def spell(value, kind, texts):
    """One value as JSON. The game types a number by its spelling, and refuses a column of the wrong type."""
    if kind.endswith("[]"):
        return "[" + ",".join(spell(element, kind[:-2], texts) for element in value) + "]"
    if kind in _LIMITS:
        if not isinstance(value, int) or abs(value) >= _LIMITS[kind]:
            raise ContentError(f"{value!r} is not a whole number below {_LIMITS[kind]:.3g}")
        return str(int(value))
    if kind == "float":
        digits = f"{value:.6f}".rstrip("0")
        return digits + "0" if digits.endswith(".") else digits
    if kind == "double":
        if abs(value) >= _LIMITS["big"]:
            raise ContentError(f"{value!r} is not below {_LIMITS['big']:.3g}")
        return f"{value}.0000000" if isinstance(value, int) else f"{value:.7f}"
    if kind == "captions":
        return json.dumps("_".join(_keyed(caption, 0, texts) for caption in value))
    if kind.startswith("text"):
        return json.dumps(_keyed(value, int(kind[4:] or 0), texts))
    return json.dumps(value)


def _spell_row(table, row, texts):
    members, left = [], dict(row)
    for column in COLUMNS[table].split():
        name, _, kind = column.lstrip("-").partition(":")
        if name not in left and not column.startswith("-"):
            raise ContentError(f"{table}: a row has no {name}")
        try:
            members.append(f'"{name}":' + spell(left.pop(name, "" if kind == "string" else 0), kind or "int", texts))
        except ContentError as error:
            raise ContentError(f"{table}.{name}: {error}") from None
    if left:
        raise ContentError(f"{table} has no column {', '.join(left)}")
    return "{" + ",".join(members) + "}"


def as_json(table, rows, texts):
    """A table's text. Its Texts are added to `texts` and replaced by their keys."""
    if isinstance(rows, dict):
        return _spell_row(table, rows, texts) + "\n"
    return "[\n" + ",\n".join(_spell_row(table, row, texts) for row in rows) + "\n]\n"


def numbered(rows, first=0):
    """The rows with their ids."""
    return [{"id": n, **row} for n, row in enumerate(rows, first)]

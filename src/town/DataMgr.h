#pragma once

#include "town/GameMgr.h"
#include "town/rules/DataMgrTexts.h"

namespace Pelcro {

class Factory;
class FireBalloon;
class Goverment;
class MapEnvironment;
class Miracle_Diamond;
class Ornamental;
class Railway;
class RoadSign;

namespace Shopping {
class Shop;
class Station;
} // namespace Shopping
using Shopping::Shop;
using Shopping::Station;

// The hub of the loaded town: its buildings, clocks, purse and popups. It lives as long as the town does, and keeps
// nothing that is saved. Hub() leads to it.
class DataMgr : public Component, public DataMgrTexts {
public:
    // The buildings. The shops are in the order of their plots, from the station to the exit.
    Ref<Goverment> m_Goverment;
    Ref<Station> m_Station;
    Ref<Factory> m_Factory;
    Ref<Miracle_Diamond> m_Diamond;
    Ref<Ornamental> m_Ornamental;
    Ref<MapEnvironment> m_Environment;
    Ref<Railway> m_Railway;
    Ref<RoadSign> m_RoadSign;
    Ref<FireBalloon> m_FireBalloon;
    List<Ref<Shop>> m_ShopList;

    // The day.
    Observable<bool> m_DayTime{false};
    Observable<double> m_DayTimeCount{0};
    SettlementData m_SettlementData; // Today's takings.

    Observable<bool> MainQuestNotice{false};    // A quest waits to be claimed.
    Observable<int> m_CurrentShopDataId{kNoId}; // The shop whose panel is open.
    Observable<int> m_OutOfStockCount{0};
    Observable<bool> m_FamousActived{false};
    Observable<bool> m_LoginRewardGot{false};
    // Goods a second that the supply cars load and unload.
    int m_SupplyInEfficiency = 1;
    int m_SupplyOutEfficiency = 1;

    // Set by panels, so that popups and the tutorial wait for them.
    bool GameTipsPanelShowing = false;
    bool OfflinePanelShowing = false;
    bool SignInPanelShowing = false;
    bool UIFocusEffectShowing = false;
    bool ShopPanelShowing = false;
    bool IAPGiftPanelShowing = false;
    bool TutorialStepSkip = false;
    bool dialogOn = false; // A gift offer's dialog is on its way.

    // Setting up, in this order (DataMgr.cpp).
    void AdsInit();
    void Init();
    void FireBalloonInit() const;
    void Describe(Fields& fields) override;

    // This town's shops (DataMgrShops.cpp). An index is a place in m_ShopList.
    static Found<ShopData> GetShopDataById(int id) { return CurrentTown().Shops.Find(id); }
    Ref<Shop> GetShopById(int id) const;
    Ref<Shop> GetShopByIndex(int index) const;
    Found<ShopData> GetShopDataByIndex(int index) const;
    Found<ShopData> GetCurrentShopData() const { return GetShopDataById(m_CurrentShopDataId); }
    Ref<Shop> GetCurrentShop() const { return GetShopById(m_CurrentShopDataId); }
    static int GetManagerIdByShop(int shopId) { return GetShopDataById(shopId)->m_CurrentManager; }
    static float GetShopBonus() { return GetShopBonus(CurrentTown()); }
    static float GetShopBonus(const MapData& town);
    static Found<ShopData> GetLowestIncomeShopId();

    // Gold and diamonds (DataMgrPurse.cpp). Each says whether it took place; a refused payment changes nothing.
    // The Use forms only ask whether the amount is there unless told to pay.
    bool SpendGold(const BigInt& price);
    bool GainGold(const BigInt& value);
    bool UseGold(const BigInt& UseNum, bool isUseGold);
    bool UseGold(float UseNum, bool isUseGold) { return UseGold(BigInt(UseNum), isUseGold); }
    bool UseGold(int UseNum, bool isUseGold) { return UseGold(BigInt(UseNum), isUseGold); }
    bool GainDiamond(int value);
    bool UseDiamond(int UseNum, bool isUseDiam);

    // Experience (DataMgrPurse.cpp). CostExp takes a negative amount. GainExp is held off while the level-up popup
    // shows; a reward that was promised before it opened is not.
    void GainExp(float value);
    void GainRewardExp(float value);
    void CostExp(float value);
    int64_t GetUpgradeExp() const;
    void PlayerLevelUp();

    // The takings (DataMgrDay.cpp).
    BigInt GetEarnPerMinute() const { return CurrentTown().GetEarnPerMinute(); }
    void DailyIncome(int shopId, const Decimal& value);
    void DailyCost(const BigInt& value);
    void ManagerSalaryCost(const BigInt& value);
    // Managers work for nothing.
    static BigInt GetSumNpsSalary() { return 0; }

    // Managers (DataMgrStaff.cpp). SetManager keeps a shop and its manager paired; `cancel`, or a shop of -1, parts a
    // manager from the shop that it runs, if any.
    static void SetManager(int shopId, int managerId, bool cancel);

    // The slots of the company activity that is being staffed (DataMgrStaff.cpp). A search answers a slot, or -1.
    OrderedMap<int, ManagerActivityData> m_ManagerTempDic;
    bool SetManagerTempDic(int index, int managerId);
    int GetManagerCurrentIndexFromTempDic(int managerId) const;
    int GetManagerFreeIndexFormTempDic(int managerId) const;
    bool IsManagerListFull() const;

    // The town's company activities, by index (DataMgrStaff.cpp). A total rank is a sum of stars.
    static bool HasActivity(int index); // Logs an error when there is none.
    bool IsManagerTempDicMatchCondition(int index) const;
    int GetManagerTempDicTotalRank(int index) const;
    static int GetManagerAcitivityDicTotalRank(int index);
    void ActivityStart(int activityIndex) const;
    static void CreatActivity();

    // Tasks (DataMgrTasks.cpp). A task id is a DailyCounter.
    void SetTaskDayNumId(int taskId, int num);
    int GetTaskDayNumId(int taskId);
    void TaskMainData();
    void GetSigninReward();

    // Popups, each of which waits until the tutorial, guides and effects have left the screen (DataMgrPopups.cpp).
    bool IsScreenBusy() const;
    Routine WaitForFreeScreen();
    Routine OnNewsWaitForTutorialEnd(int shopId);
    Routine OnDialogWaitForTutorialEnd();
    void ShowSupplySucceed();
    void ShowPanelEvaluate();
    // The level-up popup, for the first level owed.
    void ShowLevelUp();

    // Video offers (DataMgrOffers.cpp). The View ones put an offer up, and the others grant its reward.
    static void ESServiceView();
    static void ESServiceOn();
    static void ESProductView();
    void AdSupply();

    // Hooks that no town has a use for.
    static void RoadDataInit() {}
    static void CameraMoveInit() {}
    static void PlayerUpgrade() {}
    static void ChangeNightBgAlpha(bool /*isOn*/) {}
    static void GoodsProductionCost(const BigInt& /*value*/) {}
    static void DailyProsperity(int /*value*/) {}

private:
    void ShopDataInit();
    void PlayerLevelInit();
    void TutorialInit();
    void UpdateDailyItems();
    void UpdateDetection();

    void DayTimeInit();
    void EarnInit();
    void RunDayClock();
    void NextDayBegin(bool firstDay);
    void DailySettlement();
    static void RestoreDurable();
    bool HasRecordForToday() const;

    Routine WaitForTutorialEnd();
    Routine WaitForMapGuideEnd();
    Routine OnSupplyWaitForTutorialEnd();

    float m_Timer = 0;
};

// The hub of the loaded town. It throws between two towns: what may run then asks GameMgr::GetCurrentDataMgr.
inline DataMgr& Hub()
{
    return *GameMgr::GetCurrentDataMgr();
}

} // namespace Pelcro

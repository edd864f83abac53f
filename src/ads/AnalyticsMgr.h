#pragma once

#include "ads/EvenType.h"
#include "data/Kinds.h"
#include "foundation/Singleton.h"

namespace Pelcro {

// The video rewards that the player's save counts.
enum class AdKind { Offline = 1, IncomeBoost, LuckyWheel = 4, EfficientService = 6, RestockAll, LevelUp = 10 };

// Where diamonds came from or went.
enum class GemSource { Flight, DailyChest, SignIn, Activity, Hiring = 5, Ornament = 7, Research, Restock = 10 };

// Reports what the player does. Calling a report sends it at once; most go through ReportLater, below.
class AnalyticsMgr : public Singleton<AnalyticsMgr> {
public:
    // Runs the action once the first analytics service is ready, unless the save is from an earlier version.
    void OnStartCoroutine(Action action);

    // The id if it is in range, else -1.
    static int Clamp(int id, int min, int max);

    // The town. The count of open shops also brings up the rating prompt when it is due.
    static void OnLevel_ShopAnalytics();
    static void OnAdsNumAnalytics(int shopId, int count);
    static void OnShopLvAnalytics(int shopId, int count);
    static void OnBuilding_CapacityAnalytics();
    static void OnBuilding_TimeAnalytics();
    static void OnDecorationAnalytics(OrnamentalType id, int level);
    static void OnStation_TimesAnalytics(int mapId);
    static void OnStation_CapacityAnalytics(int mapId);

    // Staff and research. The type is a research column.
    static void OnManager_HavingAnalytics();
    static void OnManager_LevelAnalytics();
    static void OnManagerinTimesAnalytics();
    static void OnDevelop_TimesAnalytics(int type);

    // The player's progress and tallies.
    static void OnPlayerlevelAnalytics();
    static void OnMapPlayerAnalytics(int mapId);
    static void OnGemsChangeAnalytics(bool gain, int count, GemSource source);
    static void OnSignInAnalytics();
    static void OnActivelift_TimesAnalytics();
    static void OnActivetask_TimesAnalytics();
    static void OnCompanytask_TimesAnalytics();
    static void OnNegativeyield_TimesAnalytics();
    static void OnCostopen_TimesAnalytics();

    // Videos and offers.
    static void OnAdsAnalytics(AdKind type, int count);
    static void OnAdsSupplyAnalytics(int shopId, int count);
    static void OnOpAdsNumAnalytics(EvenType EvenTypeId, int count);
    static void OnShopBuyOrOpNumAnalytics(EvenType EvenTypeId, int count);

private:
    static void OldNewPlayer();
};

// Defers a report, with the arguments as they are now: ReportLater(AnalyticsMgr::OnAdsNumAnalytics, shopId, 1).
template <class... Parameters>
void ReportLater(void (*report)(Parameters...), std::type_identity_t<Parameters>... arguments)
{
    AnalyticsMgr::Instance().OnStartCoroutine([=] { report(arguments...); });
}

// Adds a granted video reward to the save's count of its kind, and defers the report of that count.
void CountVideoReward(AdKind kind);

} // namespace Pelcro

/*
 * Turns the state of the game into analytics events, most of them a name with one count. A report
 * reads the save or takes arguments, picks an event, often the first of a run plus an offset, and
 * passes it to GameEvenMgr::SendGameEven, mostly through the small senders at the top. The offsets
 * rest on the numbering in EvenType.h, so a wrong offset would land on some other event.
 * OnStartCoroutine is the deferred way in, and also reports once per save whether the player is
 * new or old.
 */
#include "ads/AnalyticsMgr.h"

#include "ads/services/GameEvenMgr.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

// Most events have one parameter, which goes by the event's own name.
void SendCount(const std::string& name, int count)
{
    GameEvenMgr::SendGameEven(name, {name, ToText(count)});
}

void SendCount(EvenType event, int count)
{
    SendCount(EventName(event), count);
}

void SendByNumber(EvenType event, int count)
{
    GameEvenMgr::SendGameEven(EventName(event), {ToText(event), ToText(count)});
}

// Clamp gives back the number itself or -1, and the numbers of the named events start at 0, so a
// result of 0 or more means that the event lies in the range. Clamp also logs a miss.
bool IsWithin(EvenType event, EvenType first, EvenType last)
{
    return AnalyticsMgr::Clamp(static_cast<int>(event), static_cast<int>(first), static_cast<int>(last)) >= 0;
}

// Each run has events for the first so many shops only.
bool SendForShop(EvenType first, EvenType last, int shopId, int count)
{
    // With first = shop0_lv (8) and last = shop15_lv (23), shop 15 gives 23 and is sent. Shop 16
    // gives 24, which is manager_having, so it is refused and the caller skips its log line too.
    const bool hasEvent = IsWithin(first + shopId, first, last);
    if (hasEvent)
        SendCount(first + shopId, count);
    return hasEvent;
}

void SendTally(EvenType event, int count, std::string_view logLine)
{
    SendCount(event, count);
    Log::Info(Format(logLine, count));
}

// The member pointer picks which level is reported, so that the time and capacity reports share
// this code. A map id without town data sends nothing.
void SendStationUpgrades(int mapId, Observable<int> MapData::*level, EvenType firstTown, EvenType secondTown,
                         std::string_view logLine)
{
    const Found<MapData> town = GetMapdataById(mapId);
    if (!town)
        return;
    // Levels count from 1, so a station at level 1 reports 0 upgrades.
    const int upgrades = (*town).*level - 1;
    SendCount(mapId == 0 ? firstTown : mapId == 1 ? secondTown : EvenType::Test, upgrades);
    Log::Info(Format(logLine, mapId, upgrades));
}

// Covers the shops of every town in the save, not just the current one. The member pointer picks
// the level to add up, and the sum saturates instead of overflowing.
int SumOverOpenShops(Observable<int> ShopData::*level)
{
    int sum = 0;
    for (const auto& [mapId, town] : Player().MapDatas)
        for (const auto& [shopId, shop] : town.Shops)
            if (shop.IsOpen())
                sum = SaturatingAdd(sum, (shop.*level).Get());
    return sum;
}

// The number of prompts shown so far is the index of the next threshold. With thresholds 3 and 8
// and one prompt shown, it is due at exactly 8 open shops, not at 9. Once the list is used up, the
// size check stops the prompt and keeps the index in range.
bool IsRatingPromptDue(int openShops)
{
    const List<int>& timing = Constants().evaluateTiming;
    const int shown = Player().EvaluateTimes;
    return Constants().evaluateEnabled == 1 && shown < timing.Count() && openShops == timing[shown];
}

bool IsNewPlayer()
{
    return Player().playerIdType == PlayerKind::New;
}

// Returns a reference into the save, so that CountVideoReward can raise the count and read it
// again later. A new AdKind needs a case here, or it throws.
Observable<int>& RewardCount(AdKind kind)
{
    switch (kind) {
    case AdKind::Offline: return Player().OfflineAdsTimes;
    case AdKind::IncomeBoost: return Player().DoubleRewardAdsTimes;
    case AdKind::LuckyWheel: return Player().TurntableAdsTimes;
    case AdKind::EfficientService: return Player().EfficientServiceAdsTimes;
    case AdKind::RestockAll: return Player().SupplyAllAdsTimes;
    case AdKind::LevelUp: return Player().LevelupAdsTimes;
    }
    throw std::invalid_argument("no such kind of video reward");
}

} // namespace

void CountVideoReward(AdKind kind)
{
    ++RewardCount(kind);
    // Captures the kind and not the count, so the report carries the count as it stands when the
    // action runs.
    AnalyticsMgr::Instance().OnStartCoroutine([kind] { AnalyticsMgr::OnAdsAnalytics(kind, RewardCount(kind)); });
}

void AnalyticsMgr::OnStartCoroutine(Action action)
{
    if (IsNewPlayer())
        Start(GameMgr::WaitForAnalyticsInit(std::move(action)));
    // Started on every call, for old players too. OldNewPlayer itself sees to it that only the
    // first run sends anything.
    Start(GameMgr::WaitForAnalyticsInit(OldNewPlayer));
}

void AnalyticsMgr::OldNewPlayer()
{
    if (Player().isPlayerIdType)
        return;
    // The flag is set before the event goes out, and later calls return at the check above.
    Player().isPlayerIdType = true;
    SendCount(IsNewPlayer() ? EvenType::新玩家 : EvenType::老玩家, 1);
    Log::Info(IsNewPlayer() ? "新玩家打点" : "老玩家打点");
}

int AnalyticsMgr::Clamp(int id, int min, int max)
{
    if (id >= min && id <= max)
        return id;
    Log::Info(Format("打点有误，EvenType  :   {0}", id));
    return -1;
}

void AnalyticsMgr::OnLevel_ShopAnalytics()
{
    const int openShops = GetShopCount();
    // Without a current DataMgr there is nothing to show the prompt on, but the count below is
    // still sent.
    if (const Ref<DataMgr> hub = GameMgr::GetCurrentDataMgr(); hub && IsRatingPromptDue(openShops))
        hub->ShowPanelEvaluate();
    SendTally(EvenType::level_shop, openShops, "建筑数量打点:{0}");
}

void AnalyticsMgr::OnAdsNumAnalytics(int shopId, int count)
{
    if (SendForShop(EvenType::owner_shop0, EvenType::owner_shop23, shopId, count))
        Log::Info(Format("获得商店:{0}", shopId));
}

void AnalyticsMgr::OnShopLvAnalytics(int shopId, int count)
{
    if (SendForShop(EvenType::shop0_lv, EvenType::shop15_lv, shopId, count))
        Log::Info(Format("{0}中商品升级次数打点:{1}", shopId, count));
}

void AnalyticsMgr::OnBuilding_CapacityAnalytics()
{
    SendTally(EvenType::building_capacity, SumOverOpenShops(&ShopData::m_Capacity),
              "玩家所有建筑中升级容量的次数打点:{0}");
}

void AnalyticsMgr::OnBuilding_TimeAnalytics()
{
    SendTally(EvenType::building_time, SumOverOpenShops(&ShopData::m_Service), "玩家所有建筑中升级时间的次数打点:{0}");
}

void AnalyticsMgr::OnDecorationAnalytics(OrnamentalType id, int level)
{
    // Ornament 2 becomes 31 + 2 = 33, decoration2. The id is not checked here, and 35 is already
    // station1_times, so ids have to stay within 0 to 3.
    SendCount(EvenType::decoration0 + static_cast<int>(id), level);
    Log::Info(Format("装饰物{0}数量打点:{1}", id, level));
}

void AnalyticsMgr::OnStation_TimesAnalytics(int mapId)
{
    SendStationUpgrades(mapId, &MapData::StationLevel, EvenType::station1_times, EvenType::station2_times,
                        "地图{0}车站时间升级打点:{1}");
}

void AnalyticsMgr::OnStation_CapacityAnalytics(int mapId)
{
    SendStationUpgrades(mapId, &MapData::TrainLevel, EvenType::station1_capacity, EvenType::station2_capacity,
                        "地图{0}车站容量升级打点:{1}");
}

void AnalyticsMgr::OnManager_HavingAnalytics()
{
    int owned = 0;
    for (const auto& [id, manager] : Player().Managers)
        if (manager.m_Unlocked)
            ++owned;
    SendTally(EvenType::manager_having, owned, "店长获取打点:{0}");
}

void AnalyticsMgr::OnManager_LevelAnalytics()
{
    // One slot for each star count from 0 to kMaxStars, hence the extra one. The events
    // manager_level0 to manager_level5 are followed directly by decoration0, so kMaxStars must not
    // go above 5.
    List<int> byStars(kMaxStars + 1);
    for (const auto& [id, manager] : Player().Managers) {
        if (!manager.m_Unlocked)
            continue;
        if (manager.m_IsStudyNum > kMaxStars)
            break;
        ++byStars[manager.m_IsStudyNum];
    }
    // Sends every star count, including those that no manager has, which go out as 0.
    for (int stars = 0; stars <= kMaxStars; ++stars) {
        SendCount(EvenType::manager_level0 + stars, byStars[stars]);
        Log::Info(Format("店长{0}星级打点:{1}", stars, byStars[stars]));
    }
}

void AnalyticsMgr::OnManagerinTimesAnalytics()
{
    SendTally(EvenType::managerin_times, Player().ManagerInTimes, "店长进驻次数打点:{0}");
}

void AnalyticsMgr::OnDevelop_TimesAnalytics(int type)
{
    int finished = 0;
    // The table row is looked up only for finished research, and is used without a null check, so
    // each finished id needs a row.
    for (const auto& [id, science] : Player().Sciences)
        if (science.m_IsCom && Science_Data::GetScience_DataByID(science.id)->scieType == type)
            ++finished;
    // Types count from 1: type 1 gives 39, develop1_times, and type 3 gives 41. A type of 4 would
    // reach manager_refresh.
    SendCount(EvenType::develop1_times + (type - 1), finished);
    Log::Info(Format("研究{0}升级次数打点:{1}", type, finished));
}

void AnalyticsMgr::OnPlayerlevelAnalytics()
{
    const int level = Player().Level;
    SendTally(EvenType::playerlevel, level, "游戏等级打点:{0}");
    // The numbers after the last level's belong to other events.
    const EvenType reached = EvenType::level1 + (level - 1);
    // Level 51 gives 58 + 50 = 108, level51, and is sent. Level 52 gives 109, ad_Offline, and
    // level 0 gives 57, Map3_player; both are held back, leaving just the playerlevel event above.
    if (reached >= EvenType::level1 && reached <= EvenType::level51)
        SendCount(reached, level);
}

void AnalyticsMgr::OnMapPlayerAnalytics(int mapId)
{
    // Builds the name as text instead of going through EvenType. Map ids count from 0 and names
    // from 1, so map 0 sends Map1_player.
    SendCount(Format("Map{0}_player", mapId + 1), 1);
    Log::Info(Format("地图解锁打点:{0}", mapId));
}

void AnalyticsMgr::OnGemsChangeAnalytics(bool gain, int count, GemSource source)
{
    const std::string name = EventName(EvenType::gems_change);
    // Three name and value pairs in one event: the direction, where 1 is a gain and 2 a loss, then
    // the amount, then the source.
    GameEvenMgr::SendGameEven(name, {name, gain ? "1" : "2", EventName(EvenType::amount), ToText(count),
                                     EventName(EvenType::source), ToText(source)});
    Log::Info(Format("{0}钻石打点:{1}", source, count));
}

void AnalyticsMgr::OnSignInAnalytics()
{
    SendTally(EvenType::signtime, Player().LoginRewardTotalCount, "签到次数打点:{0}");
}

void AnalyticsMgr::OnActivelift_TimesAnalytics()
{
    SendTally(EvenType::activelift_times, Player().TaskDayAwardCount, "活跃度礼包次数打点:{0}");
}

void AnalyticsMgr::OnActivetask_TimesAnalytics()
{
    SendTally(EvenType::activetask_times, Player().TaskDayFinishedCount, "活跃度任务完成次数打点:{0}");
}

void AnalyticsMgr::OnCompanytask_TimesAnalytics()
{
    SendTally(EvenType::companytask_times, Player().CompanyTaskFinishedCount, "公司活动完成次数打点:{0}");
}

void AnalyticsMgr::OnNegativeyield_TimesAnalytics()
{
    SendTally(EvenType::negativeyield_times, Player().NegativeyieldTimes, "负收益触发次数打点:{0}");
}

void AnalyticsMgr::OnCostopen_TimesAnalytics()
{
    SendTally(EvenType::costopen_times, Player().CostopenTimes, "成本界面打开次数打点:{0}");
}

void AnalyticsMgr::OnAdsAnalytics(AdKind type, int count)
{
    GameEvenMgr::SendGameEven(EventName(EvenType::scene), {ToText(type), ToText(count)});
    // AdKind uses the same order as the ad_ events but starts at 1: LuckyWheel, 4, gives 109 + 3 =
    // 112, ad_turntable. The gaps in AdKind keep the two lists in step, so its numbers must not be
    // closed up.
    SendCount(EvenType::ad_Offline + (static_cast<int>(type) - 1), count);
    Log::Info(Format("看广告{0}打点:{1}", type, count));
}

void AnalyticsMgr::OnAdsSupplyAnalytics(int shopId, int count)
{
    if (SendForShop(EvenType::ad_shop0supply, EvenType::ad_shop15supply, shopId, count))
        Log::Info(Format("广告补货打点:{0}:{1}", shopId, count));
}

void AnalyticsMgr::OnOpAdsNumAnalytics(EvenType EvenTypeId, int count)
{
    // Also drops the -1 that VideoController passes for a scene without an event.
    if (!IsWithin(EvenTypeId, EvenType::doubleincome_ads, EvenType::upgradeads))
        return;
    SendByNumber(EvenTypeId, count);
    Log::Info("打点:" + EventName(EvenTypeId));
}

void AnalyticsMgr::OnShopBuyOrOpNumAnalytics(EvenType EvenTypeId, int count)
{
    // The range spans both runs, 9001 to 9008 and 10000 to 10007, along with the unnamed numbers
    // between them.
    if (!IsWithin(EvenTypeId, EvenType::Click80tokens_suc, EvenType::Buy2mapgift_suc))
        return;
    SendByNumber(EvenTypeId, count);
    Log::Info("打点:" + EventName(EvenTypeId));
}

} // namespace Pelcro

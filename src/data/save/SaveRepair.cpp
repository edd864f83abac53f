/*
 * Brings a PlayerData back within the game's tables and constants, in place. RepairSave zeroes
 * non-finite numbers first, because clamping lets a NaN through, and then mends progress, towns,
 * staff, timers and tasks. Towns are measured against a freshly built MapData, which supplies
 * missing shops, goods and cars and some of the lower bounds. Numbers are mostly clamped, while
 * records whose key or contents make no sense are dropped. The staff step must run before the
 * timers, which are judged by the research items it leaves.
 */
#include "data/save/SaveRepair.h"

#include "data/save/PlayerData.h"
#include "data/save/TimerName.h"
#include "data/tables/TableList.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/serial/Nrbf.h"
#include "foundation/Scaling.h"

#include <cmath>

namespace Pelcro {
namespace {

// Thirty years: longer than any timer, and short enough for a clock to show.
constexpr float kLongestWait = 1e9f;
// A timer that is shortened may dip below 0 until its next tick. An offer that is due adds its length until the timer
// is above 0 again, each time from within the last, so it must not have far to climb.
constexpr float kLongestOvershoot = 3600;

// What the repairs are written in. A member that is right is not assigned, so an absent one stays absent.

template <class T>
void Force(Observable<T>& member, const T& value)
{
    if (member.Get() != value)
        member = value;
}

template <class T>
void Clamp(Observable<T>& member, T lowest, T highest = std::numeric_limits<T>::max())
{
    // std::clamp is undefined when the upper bound is below the lower, so the upper is raised to
    // meet it. A shop row without images asks for 0 to -1 and gets 0.
    Force(member, std::clamp(member.Get(), lowest, std::max(lowest, highest)));
}

template <class Row>
bool HasRow(const List<Row>& table, int id)
{
    return std::ranges::count(table, id, &Row::id) > 0;
}

template <class Row>
void ClampToTable(Observable<int>& id, const List<Row>& table)
{
    // Takes the first and last rows as the ends of the range, so the table must be in order of id.
    // With ids 1 to 5 a saved 9 becomes 5, and an empty table leaves the id alone.
    if (!table.empty())
        Clamp(id, table.front().id, table.back().id);
}

template <class Row>
void ForgetUnknown(Observable<int>& id, const List<Row>& table)
{
    if (!HasRow(table, id))
        Force(id, kNoId);
}

template <class Key, class Value, class IsSound>
void KeepOnly(OrderedMap<Key, Value>& records, IsSound isSound)
{
    for (const Key& key : records.Keys())
        if (!isSound(key, records.At(key)))
            records.Remove(key);
}

// Leaves a map with the keys that a new record's has, taking from that what it lacks.
template <class Value>
void MatchKeys(OrderedMap<int, Value>& records, const OrderedMap<int, Value>& model)
{
    // Surplus keys go before missing ones are copied in, and GetOrAdd leaves a value that is
    // there. Saved keys 0 and 5 against a model with 0 and 1 end as 0 and 1, and 0 keeps its saved
    // value.
    KeepOnly(records, [&](int key, const Value&) { return model.Contains(key); });
    for (const auto& [key, value] : model)
        records.GetOrAdd(key, value);
}

// A NaN or an infinity, wherever it is, would spread to all that is worked out from it.
void ZeroNonFinite(void* value, const serial::Type& type)
{
    using namespace serial;
    if (const auto* scalar = type.As<ScalarType>()) {
        const Scalar held = scalar->Get(value).value_or(0);
        if (const auto* single = std::get_if<float>(&held); single && !std::isfinite(*single))
            scalar->Set(value, 0.0f);
        if (const auto* wide = std::get_if<double>(&held); wide && !std::isfinite(*wide))
            scalar->Set(value, 0.0);
    } else if (const auto* nullable = type.As<NullableType>()) {
        if (void* target = nullable->Target(value))
            ZeroNonFinite(target, nullable->Element());
    } else if (const auto* map = type.As<MapType>()) {
        for (const MapType::Entry& entry : map->Entries(value))
            ZeroNonFinite(entry.value, map->Element());
    } else if (const auto* record = type.As<RecordType>()) {
        // Members and Fields run in the same order, so one index gives a member's address and its
        // type.
        const std::vector<void*> members = record->Members(value);
        for (size_t i = 0; i < members.size(); ++i)
            ZeroNonFinite(members[i], record->Fields()[i].type());
    }
}

// Takings that no customers could have paid are forgotten, so that what the town takes next is not lost. Without the
// tables that bound them, only those below 0 are.
void ForgetImpossible(BigInt& takings, const std::optional<BigInt>& highest)
{
    // Without a bound the takings are compared with themselves, so that test cannot fail them.
    if (takings < 0 || takings > highest.value_or(takings))
        takings = 0;
}

void ForgetImpossible(MinuteEarnings& minutes, const std::optional<BigInt>& highest)
{
    for (BigInt& minute : minutes)
        ForgetImpossible(minute, highest);
}

// A most that the constants give. Tables without it leave the number unbounded.
int Most(int limit)
{
    return limit > 0 ? limit : std::numeric_limits<int>::max();
}

// Towns.

// The most that a shop can hold: its largest store, with the manager who adds the most to it.
int TopStorage(int shopId, const ShopLevelUp_Property& row)
{
    const int levels = Shop_Storage_Data::Shop_StorageDataArray.Count();
    if (levels == 0)
        return std::numeric_limits<int>::max();
    // Searches the levels up to the shop's own limit for the largest, so it does not matter
    // whether the store grows with every level.
    int store = 0;
    for (int level = 0; level <= std::min(row.storageMax, levels - 1); ++level)
        store = std::max(store, StorageAt(shopId, level));
    // Starts at 0, so a manager with a negative gain cannot lower the bound. A store of 500 and a
    // best gain of 200 give 700.
    float added = 0;
    for (const Direct_Property& manager : Direct_Data::DirectDataArray)
        for (const float gain : manager.AddShopStorageCap)
            added = std::max(added, gain);
    return SaturatingAdd(store, ToInt(added));
}

// More than a minute could ever take: every customer that the town holds emptying the fullest purse every second.
std::optional<BigInt> TopTakings()
{
    if (CustomerRank_Data::CustomerRankDataArray.empty() || Level_Data::LevelDataArray.empty())
        return {};
    float coefficient = 0;
    for (const CustomerRank_Property& rank : CustomerRank_Data::CustomerRankDataArray)
        coefficient = std::max(coefficient, rank.coefficient);
    for (const Boss_Property& boss : Boss_Data::BossDataArray)
        coefficient = std::max(coefficient, boss.coefficient);
    int64_t purse = 0;
    for (const Level_Property& level : Level_Data::LevelDataArray)
        purse = std::max(purse, level.personBlood);
    constexpr int kSecondsPerMinute = 60;
    // A BigInt from the first factor on, so that the product cannot overflow. A purse of 1000, 50
    // customers and a coefficient of 2 give 1000 * 50 * 60 * 2 = 6,000,000.
    return BigMultiply(BigInt(purse) * Constants().customerCountLimit * kSecondsPerMinute, coefficient);
}

// The model is a new shop, whose id is taken as the right one. That id must have a row in the shop
// table, which is read without a check.
void RepairShop(ShopData& shop, const ShopData& model)
{
    const int shopId = model.m_ShopId;
    const ShopLevelUp_Property& row = *ShopLevelUp_Data::GetShopLevelUp_DataByID(shopId);
    Force(shop.m_ShopId, shopId);
    Clamp(shop.m_LandState, model.m_LandState.Get(), LandState::Open);
    Clamp(shop.m_Capacity, 0, row.capacityMax);
    Clamp(shop.m_Storage, 0, row.storageMax);
    Clamp(shop.m_ViewLevel, 0, row.image.Count() - 1);
    // The bound ignores the current store level and manager, so stock above what those two allow
    // is kept.
    Clamp(shop.m_Inventory, 0, TopStorage(shopId, row));
    ForgetUnknown(shop.m_CurrentManager, Direct_Data::DirectDataArray);
    const std::optional<BigInt> takings = TopTakings();
    ForgetImpossible(shop.m_EarnPerMinutes, takings);
    ForgetImpossible(shop.m_CurrentMinuteEarn, takings);

    MatchKeys(shop.m_Goods, model.m_Goods);
    for (auto& [slot, goods] : shop.m_Goods) {
        const GoodsData& first = model.m_Goods.At(slot);
        Force(goods.m_ShopId, shopId);
        // The ids of a slot's goods run on from its first. If that is 20, then 20 to 20 + kTopRank
        // are accepted.
        Clamp(goods.m_GoodsId, first.m_GoodsId.Get(), first.m_GoodsId + GoodsDictionaryProperty::kTopRank);
        Clamp(goods.m_Status, first.m_Status.Get(), GoodsStatus::Max);
    }
}

void RepairFactory(Plant& plant, const Plant& model)
{
    Clamp(plant.storeTotel, 0, Most(Constants().plantShopMaxNum));
    ClampToTable(plant.shopNumLv, PlantShopNum_Data::PlantShopNumDataArray);
    ClampToTable(plant.carNumLv, PlantCarNum_Data::PlantCarNumDataArray);
    ClampToTable(plant.carCapLv, PlantCarCapacity_Data::PlantCarCapacityDataArray);
    MatchKeys(plant.carDictionary, model.carDictionary);
    // Cars that the model lacks are gone by now, and each one left takes its id from its key.
    for (auto& [id, car] : plant.carDictionary) {
        car.m_Id = id;
        Clamp(car.m_Storage, 0);
    }
}

void RepairOrnaments(OrnamentalData& ornaments, int mapId)
{
    for (int number = 0; number < kOrnamentKinds; ++number) {
        const auto kind = static_cast<OrnamentalType>(number);
        Clamp(ornaments.Count(kind), 0, OrnamentRow(mapId, kind).max);
    }
}

// An activity that fails is dropped whole. The null test comes first because the others read
// through the pointer, and one unknown manager is enough to fail it.
bool IsSound(const std::shared_ptr<ActivityData>& activity)
{
    const auto isKnown = [](const auto& place) { return HasRow(Direct_Data::DirectDataArray, place.second); };
    return activity && HasRow(Activity_Data::ActivityDataArray, activity->m_Rank) &&
           std::abs(activity->m_Cooldown) <= kLongestWait && std::ranges::all_of(activity->m_AcitvedManagers, isKnown);
}

void RepairTown(MapData& town, int mapId)
{
    const MapData model(mapId);
    Clamp(town.Status, TownStatus::Locked, TownStatus::Entered);
    ClampToTable(town.StationLevel, Station_Data::StationDataArray);
    ClampToTable(town.TrainLevel, Train_Data::TrainDataArray);
    for (Observable<double>* wait : {&town.timeDiamond, &town.DiamondCoolDown})
        Clamp<double>(*wait, -kLongestWait, kLongestWait);
    Clamp(town.ResearchPoints, 0);
    Clamp(town.statueDiamondAdd, 0, Most(Constants().statueDiamond));
    const std::optional<BigInt> takings = TopTakings();
    ForgetImpossible(town.EarnPerMinutes, takings);
    ForgetImpossible(town.CurrentMinuteEarn, takings);

    MatchKeys(town.Shops, model.Shops);
    for (auto& [shopId, shop] : town.Shops)
        RepairShop(shop, model.Shops.At(shopId));
    RepairFactory(town.plant, model.plant);
    RepairOrnaments(town.Ornamental, mapId);

    // After MatchKeys, so that sales are kept just for shops that the town has now.
    KeepOnly(town.RecentSettlementData.m_ShopSalesDataDictionary,
             [&](int shopId, const SalesData&) { return town.Shops.Contains(shopId); });
    KeepOnly(town.Activitys, [](int, const auto& activity) { return IsSound(activity); });
    KeepOnly(town.Boss, [](int key, const Boss& boss) {
        // The boss id is checked as an index into its table, from 0 to one below the count, and
        // not as the id of a row. A record under any key but Boss::kKey goes too.
        return key == Boss::kKey && boss.id >= 0 && boss.id < Boss_Data::BossDataArray.Count() &&
               (boss.shopId == kNoId || HasRow(ShopLevelUp_Data::ShopLevelUpDataArray, boss.shopId));
    });
}

void RepairTowns(PlayerData& player)
{
    KeepOnly(player.MapDatas, [](int mapId, const MapData&) { return mapId >= 0 && mapId < kTownCount; });
    // GetOrAdd builds a missing town from its map id, so all kTownCount towns exist after this
    // loop.
    for (int mapId = 0; mapId < kTownCount; ++mapId)
        RepairTown(player.MapDatas.GetOrAdd(mapId, mapId), mapId);
}

// The player.

void RepairProgress(PlayerData& player)
{
    // MapListId is brought into its table first, because the next line reads its row without a
    // check to bound MapIndex.
    ClampToTable(player.MapListId, GameMapList_Data::GameMapListDataArray);
    Clamp(player.MapIndex, 0, GameMapList_Data::GetGameMapList_DataByID(player.MapListId)->mapIndex.Count() - 1);
    ClampToTable(player.Level, Level_Data::LevelDataArray);
    Clamp(player.Prosperity, 0, Prosperity_Property::kLastStage);
    Clamp(player.m_CurrentEventType, AdsRandomEventType::None, AdsRandomEventType::Invest);
    for (Observable<int>* position : {&player.TutorialStepValue, &player.IAPGiftLevel, &player.EvaluateTimes,
                                      &player.LoginReward, &player.LoginRewardTotalCount})
        Clamp(*position, 0);
    Clamp<int64_t>(player.Diamond, 0);
}

// A percent attribute of a manager lies between its table's value and that with the gains of the stars that it has,
// unless it has yet to be read from the table. Each star's gain counts one way only, since the tables may have changed
// since it was trained.
void ClampAttribute(Observable<int>& attribute, int stars, int base, const List<int>& gains)
{
    // Base 10 with gains of 2, -3 and 4 at two stars: the 2 raises the highest to 12, the -3 takes
    // the lowest to 7, and the 4 does not count yet.
    int lowest = base, highest = base;
    for (int star = 0; star < std::min(stars, gains.Count()); ++star) {
        lowest = SaturatingAdd(lowest, std::min(0, gains[star]));
        highest = SaturatingAdd(highest, std::max(0, gains[star]));
    }
    // Reaches down to kFromTable where that is lower, so the mark of an attribute not yet read
    // survives.
    Clamp(attribute, std::min(lowest, ManagerData::kFromTable), highest);
}

void RepairManager(ManagerData& manager)
{
    const Direct_Property& row = manager.Row();
    // Must come before the stars are worked out from it. The larger of it and the row's own stars
    // counts, so a manager with stars by the table is allowed their gains even when m_IsStudyNum
    // is 0.
    Clamp(manager.m_IsStudyNum, 0, kMaxStars);
    const int stars = std::max<int>(manager.m_IsStudyNum, row.star);
    ClampAttribute(manager.cur_GoldBonus, stars, row.goldBonus, row.goldAdd);
    ClampAttribute(manager.cur_Crit, stars, row.crit, row.critAdd);
    ClampAttribute(manager.curOnline, stars, row.online, row.onlineAdd);
    ClampAttribute(manager.curOffline, stars, row.offline, row.offlineAdd);
    Clamp(manager.m_Durable, ManagerData::kFromTable, row.durable);
    Clamp(manager.IsJobTime, 0, row.IsJobTime);
    Clamp(manager.m_NpcGold, 0);
}

void RepairStaff(PlayerData& player)
{
    const auto isManager = [](int id) { return HasRow(Direct_Data::DirectDataArray, id); };
    std::erase_if(player.JobTimeNpcId, std::not_fn(isManager));
    // Unknown managers go first, and each remaining one gets its key as id before RepairManager
    // asks for its row.
    KeepOnly(player.Managers, [&](int id, const ManagerData&) { return isManager(id); });
    for (auto& [id, manager] : player.Managers) {
        Force(manager.m_Id, id);
        RepairManager(manager);
        ForgetUnknown(manager.m_CurrentShop, ShopLevelUp_Data::ShopLevelUpDataArray);
        if (!HasRow(DirectServeCD_Data::DirectServeCDDataArray, manager.m_ServeCD))
            Force(manager.m_ServeCD, ManagerData::kFromTable);
    }

    // RepairTimers relies on this: a research timer is kept only while its item is still here.
    KeepOnly(player.Sciences, [](int id, const ScienceData&) { return HasRow(Science_Data::ScienceDataArray, id); });
    for (auto& [id, item] : player.Sciences)
        Force(item.id, id);
}

void RepairTimers(PlayerData& player)
{
    // A timer under the name that Research gives its id is a research timer, and goes when that
    // item is gone. Timers with other names pass, whatever their id.
    KeepOnly(player.GameCd, [&](const std::string& name, const CDItme& timer) {
        return name != TimerName::Research(timer.m_id) || player.Sciences.Contains(timer.m_id);
    });
    for (auto& [name, timer] : player.GameCd) {
        timer.m_NameCD = name;
        Clamp(timer.m_CD, -kLongestOvershoot, kLongestWait);
        timer.ResetCd = std::clamp(timer.ResetCd, 0.0f, kLongestWait);
    }
}

// Tasks. The game makes each of these records afresh when it misses one.

bool IsSound(const std::shared_ptr<AchievementInfo>& achievement)
{
    if (!achievement || !HasRow(Achievement_Data::AchievementDataArray, achievement->id))
        return false;
    const int stages = Split(Achievement_Data::GetAchievement_DataByID(achievement->id)->stage, '#').Count();
    // The record must have one level more than the row has stages: "10#20#30" has three and needs
    // a maxLv of 4. A record made when the row had another number of stages is dropped.
    return achievement->maxLv == stages + 1 && achievement->curLv >= 1;
}

bool IsSound(const std::shared_ptr<TaskRandomData>& document)
{
    const auto isCurrency = [](eToolType type) { return type >= eToolType::gold && type <= eToolType::commodity; };
    const auto isReward = [&](const auto& reward) { return isCurrency(reward.first) && TryParseFloat(reward.second); };
    return document && HasRow(TaskRandom_Data::TaskRandomDataArray, document->Id) &&
           isCurrency(document->ExpendTaskType) && std::ranges::all_of(document->AwardTyepNum, isReward);
}

void RepairTasks(PlayerData& player)
{
    std::erase_if(player.achievementDicLv, [](const auto& achievement) { return !IsSound(achievement); });
    KeepOnly(player.playerTaskRandomDic, [](int, const auto& document) { return IsSound(document); });
    KeepOnly(player.isTaskDayID, [](int id, const std::shared_ptr<TaskDayData>& task) {
        // The id must agree with its key here or the task goes, whereas the main tasks below just
        // have theirs set.
        return task && task->t_Id == id && HasRow(DailyTask_Data::DailyTaskDataArray, id);
    });

    KeepOnly(player.taskMain, [](int id, const TaskMain&) { return HasRow(TaskText_Data::TaskTextDataArray, id); });
    for (auto& [id, quest] : player.taskMain)
        Force(quest.id, id);

    // A day must be within the cycle and stand under the key made from it. One wrong entry clears
    // the whole dictionary, while an empty one passes.
    const auto isDay = [](const auto& entry) {
        const int day = entry.second.m_Index;
        return day >= 1 && day <= SigninItemData::kDaysInCycle && entry.first == SigninItemData::KeyOf(day);
    };
    if (!std::ranges::all_of(player.SignInDictionary, isDay))
        player.SignInDictionary.Clear();
}

} // namespace

bool RepairSave(PlayerData& player)
{
    // The save is written out before and after and the bytes compared, so no step has to report
    // what it changed.
    const std::vector<uint8_t> before = Nrbf::Write(player);
    ZeroNonFinite(&player, serial::TypeOf<PlayerData>());
    RepairProgress(player);
    RepairTowns(player);
    RepairStaff(player);
    RepairTimers(player);
    RepairTasks(player);
    return Nrbf::Write(player) != before;
}

} // namespace Pelcro

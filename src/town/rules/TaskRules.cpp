/*
 * Works out quest and achievement progress from the save by folding a measure over nested maps:
 * towns, their shops, and the goods in those. One switch for quests and one for achievements pick
 * the measure by type, and the public functions feed them thresholds from the tables. Results go
 * back into the player's records, where completion is set here but not taken back.
 */
#include "town/rules/TaskRules.h"

#include "data/Player.h"
#include "data/tables/ShopTables.h"
#include "data/tables/TaskTables.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace Pelcro::APPStaticFunction {
namespace {

// Adds up a number, or counts a condition, over the values of a map.
template <class Map, class Measure>
int Sum(const Map& records, Measure measure)
{
    // A bool measure casts to 0 or 1, so the same loop counts as well as sums. std::invoke also
    // accepts a member pointer, such as &ShopData::m_Capacity.
    int sum = 0;
    for (const auto& [key, record] : records)
        sum = SaturatingAdd(sum, static_cast<int>(std::invoke(measure, record)));
    return sum;
}

template <class Measure>
int SumOfTowns(Measure measure)
{
    return Sum(Player().MapDatas, measure);
}

template <class Measure>
int SumOfOpenShops(Measure measure)
{
    // A closed shop adds 0 whatever its fields hold, so measures need not test for it.
    return SumOfTowns([&](const MapData& town) {
        return Sum(town.Shops,
                   [&](const ShopData& shop) { return shop.IsOpen() ? int(std::invoke(measure, shop)) : 0; });
    });
}

template <class Test>
int CountGoods(Test test)
{
    return SumOfOpenShops([&](const ShopData& shop) { return Sum(shop.m_Goods, test); });
}

int CountManagers(int leastStars = 0)
{
    return Sum(Player().Managers, [&](const ManagerData& m) { return m.m_Unlocked && m.m_IsStudyNum >= leastStars; });
}

int CountOrnaments()
{
    return SumOfTowns([](const MapData& town) { return town.Ornamental.TotalCount(); });
}

// Shops count in their order, up to the first open one that can still grow.
int CountFullyGrownShops(const MapData& town)
{
    int count = 0;
    for (const auto& [id, shop] : town.Shops) {
        if (!shop.IsOpen())
            continue;
        // Closed shops are skipped, but an open one below its maximum ends the count. Open shops
        // that are full, full, growing and full give 2, not 3.
        if (shop.m_Capacity < ShopLevelUp_Data::GetShopLevelUp_DataByID(id)->capacityMax)
            break;
        ++count;
    }
    return count;
}

// The threshold matters to just two types, the goods level and the manager's stars; the others
// ignore it.
int QuestProgress(TaskType type, int threshold)
{
    using enum TaskType;
    const PlayerData& player = Player();
    switch (type) {
    // One shop is left out here, while the achievement for the number of buildings takes the full
    // count.
    case 建造店铺: return GetShopCount() - 1;
    case 升级店铺容量: return SumOfOpenShops(&ShopData::m_Capacity);
    case 服务时间: return SumOfOpenShops(&ShopData::m_Service);
    case 升级仓库容量: return SumOfOpenShops(&ShopData::m_Storage);
    case 解锁新商品:
        return CountGoods([](const GoodsData& goods) { return goods.IsUnlocked() && goods.m_GoodsId != 0; });
    case 商品升级: return CountGoods([&](const GoodsData& goods) { return goods.IsLV() >= threshold; });
    // Level 1 is the starting point, so towns at levels 3, 1 and 0 give 2 + 0 + 0 = 2. The floor
    // stops a level 0 from taking away what other towns earned.
    case 提升火车等级: return SumOfTowns([](const MapData& town) { return std::max(town.TrainLevel - 1, 0); });
    case 提升火车站等级: return SumOfTowns([](const MapData& town) { return std::max(town.StationLevel - 1, 0); });
    // Miracle_Diamond::Finish writes 0 into this field, which makes the town's statue count.
    case 建造奇迹建筑: return SumOfTowns([](const MapData& town) { return town.timeDiamond <= 0; });
    case 奇迹建筑产出钻石: return SumOfTowns(&MapData::AllDiamondNum);
    case 店长招聘: return CountManagers();
    case 培养店长: return CountManagers(threshold);
    case 完成商业活动: return player.CompanyTaskFinishedCount;
    case 提升等级: return player.Level;
    case 建筑装饰建筑: return CountOrnaments();
    case 研发科技: return Sum(player.Sciences, &ScienceData::m_IsCom);
    // The first open town does not count: three that are not locked give 2.
    case 解锁下一张地图: return SumOfTowns([](const MapData& town) { return town.Status != TownStatus::Locked; }) - 1;
    // The factory quests read the current town's level alone, so their progress can change with
    // the town.
    case 工厂升级运输车: return CurrentTown().plant.carNumLv;
    case 工厂升级运输车载量: return CurrentTown().plant.carCapLv;
    case 工厂生产数量升级: return CurrentTown().plant.shopNumLv;
    default: return 0;
    }
}

int AchievementProgress(AchieType type, int threshold)
{
    using enum AchieType;
    switch (type) {
    case 所有地图开启建筑的总数: return GetShopCount();
    // The saved capacity is compared with one less than the threshold: 10 counts shops whose
    // m_Capacity is 9 or more.
    case 容量等级: return SumOfOpenShops([&](const ShopData& shop) { return shop.m_Capacity >= threshold - 1; });
    case 达到满级: return SumOfTowns(CountFullyGrownShops);
    case 总赞数: return SumOfTowns([](const MapData& town) { return town.Efficiency.m_Like; });
    case 奇迹建筑钻石产量: return SumOfTowns(&MapData::AllDiamondNum);
    case 装饰建筑数量: return CountOrnaments();
    case 科技: return Sum(Player().Sciences, [&](const ScienceData& item) { return item.m_Level >= threshold; });
    case 共解锁店长: return CountManagers();
    case 店长培训:
        // Counts the stars gained beyond those in the manager's row: 5 now with 2 in the row adds
        // 3.
        return Sum(Player().Managers,
                   [](const ManagerData& m) { return m.m_Unlocked ? m.m_IsStudyNum - m.Row().star : 0; });
    default: return 0;
    }
}

} // namespace

void TaskClear()
{
    PlayerData& player = Player();
    player.TaskDayNumId.Clear();
    player.TaskDayAwardNumId.clear();
    player.isTaskDayID.Clear();
    player.TaskDayNum = 0;
    // The login time belongs to the current town, while the fields cleared above belong to the
    // player.
    CurrentTown().TaskTimeLogin = GameTimeStamp();
}

int TaskSt(int taskId)
{
    const TaskText_Property& quest = *TaskText_Data::GetTaskText_DataByID(taskId);
    // need[1] is read for all types, even those that ignore it, so a quest's row needs a second
    // entry. The floor covers counts less one, which give -1 when nothing is counted.
    return std::max(QuestProgress(quest.taskType, quest.need[1]), 0);
}

void MeasureQuest(TaskMain& quest)
{
    // The stored progress of a complete quest is frozen, so a later fall in the count cannot
    // reopen it.
    if (quest.isComplete)
        return;
    quest.cur = TaskSt(quest.id);
    quest.isComplete = quest.cur >= quest.need;
}

std::shared_ptr<AchievementInfo> GetAchievementInfoID(int ID)
{
    for (const auto& record : Player().achievementDicLv)
        if (record->id == ID)
            return record;
    return nullptr;
}

int Achievement(int Id, std::string& needTxt)
{
    const Achievement_Property& row = *Achievement_Data::GetAchievement_DataByID(Id);
    const List<std::string> stages = Split(row.stage, '#');
    const auto record = GetAchievementInfoID(Id);
    if (!record) {
        // A row with three stages passes 4 here, one more than the stages it has.
        Player().achievementDicLv.Add(std::make_shared<AchievementInfo>(Id, 1, stages.Count() + 1, false));
        needTxt.clear();
        return 0;
    }

    // Two kinds count what has reached a level, which comes first; their target is the stage's second number.
    const List<std::string> stage = Split(stages[record->StageIndex()], '_');
    const bool hasThreshold = row.iDtype == AchieType::容量等级 || row.iDtype == AchieType::科技;
    // For the two level kinds a stage of "5_20" asks for 20 items at level 5 or above. For the
    // rest "20" is itself the target, and the threshold parsed from it below goes unused.
    needTxt = stage[hasThreshold ? 1 : 0];
    const int progress = AchievementProgress(row.iDtype, ParseInt(stage[0]));
    if (progress >= ParseInt(needTxt))
        record->isComplete = true;
    return progress;
}

bool HasClaimableAchievement()
{
    return std::ranges::any_of(Player().achievementDicLv, [](const auto& record) {
        return record->isComplete && !record->IsFinished() &&
               Achievement_Data::GetAchievement_DataByID(record->id)->IsShown();
    });
}

} // namespace Pelcro::APPStaticFunction

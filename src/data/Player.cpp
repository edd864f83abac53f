/*
 * Answers questions about the live player by joining the save, reached through Player(), with the
 * table rows that its ids name. The current town comes from MapIndex by way of the play order, and
 * the town's record, row and income follow from that. Research totals are worked out from the
 * finished items and kept in the save's observables, so SciensTotalAttInfo has to run again after
 * research finishes before subscribers see the change.
 */
#include "data/Player.h"

#include "data/tables/ShopTables.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"

#include <fmt/format.h>

namespace Pelcro {
namespace {

const List<int>& PlayOrder()
{
    return GameMapList_Data::GetGameMapList_DataByID(Player().MapListId)->mapIndex;
}

} // namespace

PlayerData& Player()
{
    return *Found<PlayerData>(PlayerDataMgr::PlayerData.get());
}

MapData& CurrentTown()
{
    return Player().MapDatas.At(GetCurrentMapId());
}

DateTime GameTimeStamp()
{
    return Clock::TamperProofNow();
}

DateTime GameToday()
{
    return GameTimeStamp().Date();
}

void TakeUpToday()
{
    const DateTime today = GameToday();
    PlayerData& player = Player();
    // Only the dates are compared, so a time later today stays as it is, while a stored day after
    // today becomes today.
    for (DateTime* day : {&player.CurrentLoginDateTime, &player.NextRewardDate})
        if (day->Date() > today)
            *day = today;
}

int GetCurrentMapId()
{
    // With a play order of 0, 2, 1, 3, a MapIndex of 1 means town 2.
    return PlayOrder()[Player().MapIndex];
}

int GetMapIdByIndex(int index)
{
    Log::Info(fmt::format("根据语言配置地图读取顺序:{}", Player().MapListId.Get()));
    Log::Info(fmt::format("根据序号查找地图Id:{}", index));
    return PlayOrder()[index];
}

int GetMapIndexById(int mapId)
{
    return PlayOrder().IndexOf(mapId);
}

Found<MapData> GetMapdataById(int mapId)
{
    return Player().MapDatas.Find(mapId);
}

int CheckLevelByMap()
{
    // Level 25 in a town whose highest is 20 gives 20.
    return std::min(CurrentMapRow().maxLevel, Player().Level.Get());
}

const Level_Property& PlayerLevelRow()
{
    return *Level_Data::GetLevel_DataByID(Player().Level);
}

const Map_Property& CurrentMapRow()
{
    return *Map_Data::GetMap_DataByID(GetCurrentMapId());
}

Found<ShopData> GetShopdata(int shopId)
{
    const auto town = GetMapdataById(ShopLevelUp_Data::GetShopLevelUp_DataByID(shopId)->map);
    return town ? town->Shops.Find(shopId) : nullptr;
}

int GetShopCount()
{
    int count = 0;
    for (const auto& [mapId, town] : Player().MapDatas)
        for (const auto& [shopId, shop] : town.Shops)
            count += shop.IsOpen();
    return count;
}

BigInt GetMinuteBonus()
{
    return std::max(CurrentTown().GetEarnPerMinute(), Constants().adsMinimumGoldBonus);
}

Found<ManagerData> GetManagerData(int managerId)
{
    if (ManagerData* known = Player().Managers.Find(managerId))
        return known;
    // This comes after the search, so an id outside the table never gets a record in the save.
    if (managerId < 0 || managerId >= Direct_Data::DirectDataArray.Count())
        return {};
    ManagerData& manager = Player().Managers.Add(managerId);
    manager.m_Id = managerId;
    return &manager;
}

float GetScienceAttId(ResearchKind kind)
{
    float total = 0;
    for (const auto& [key, item] : Player().Sciences) {
        if (!item.m_IsCom)
            continue;
        const Science_Property& row = *Science_Data::GetScience_DataByID(item.id);
        if (row.IsShown() && row.addType == kind)
            total += ParseFloat(row.property);
    }
    return total;
}

const Observable<float>& GetScienceTotalById(ResearchKind kind)
{
    static const Observable<float> kNever{0};
    // A kind without a total makes all of them be worked out. A kind that no research row has is
    // still missing after that and gets the shared zero, which never changes.
    if (!Player().SciencesTypeTotalAtt.Contains(kind))
        SciensTotalAttInfo();
    const ScienceAttributeAdd* total = Player().SciencesTypeTotalAtt.Find(kind);
    return total ? total->m_CurAttribute : kNever;
}

void SciensTotalAttInfo()
{
    for (const Science_Property& row : Science_Data::ScienceDataArray) {
        const float total = GetScienceAttId(row.addType);
        // GetOrAdd keeps a record that is already there, so the total is assigned as well. Rows of
        // the same kind just repeat the same sum.
        Player().SciencesTypeTotalAtt.GetOrAdd(row.addType, row.addType, total).m_CurAttribute = total;
    }
}

} // namespace Pelcro

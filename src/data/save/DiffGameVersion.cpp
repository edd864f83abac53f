/*
 * Upgrades a loaded save in place. Towns and shops are filled in first, then the corrections run
 * in table order for each entry whose last version is not older than the save's. Some corrections
 * only fill absent members, while others overwrite what the player has, so a save of unknown
 * version gets just the filling ones.
 */
#include "data/save/DiffGameVersion.h"

#include "data/save/PlayerData.h"
#include "data/tables/ProgressTables.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace Pelcro {
namespace {

// A missing list or map is read as an empty one, so only values and records need filling in.
template <class T>
void Fill(Observable<T>& member, T value)
{
    if (member.IsAbsent())
        member = std::move(value);
}

void FillShop(ShopData& shop)
{
    // Stock used to be kept slot by slot.
    if (shop.m_Storage.IsAbsent()) {
        // An open shop with unlocked slots of 5 and 7 and a locked one of 4 starts with an
        // inventory of 12. This runs only while m_Storage is absent, so later stock is not
        // overwritten.
        shop.m_Storage = 0;
        shop.m_Inventory = 0;
        for (const auto& [slot, goods] : shop.m_Goods)
            if (shop.IsOpen() && goods.IsUnlocked())
                shop.m_Inventory += goods.m_Count;
    }
    Fill(shop.m_AdsSupplyTimes, 0);
    Fill(shop.m_LandUnlockSmile, 0);
}

void FillTowns(PlayerData& player)
{
    constexpr int kFirstAddedTown = 2;
    // GetOrAdd leaves a town that the save already has untouched.
    for (int mapId = kFirstAddedTown; mapId < kTownCount; ++mapId)
        player.MapDatas.GetOrAdd(mapId, mapId);

    for (auto& [mapId, town] : player.MapDatas) {
        // A missing record is read with all its members absent.
        if (town.taskRandomState.num.IsAbsent())
            town.taskRandomState = TaskRandomState();
        if (town.plant.storeTotel.IsAbsent())
            town.plant = Plant();
        for (auto& [shopId, shop] : town.Shops)
            FillShop(shop);
    }
}

void CapLevelAtNextTown(PlayerData& player)
{
    // The last town has no next one to take a limit from.
    if (player.MapIndex < 0 || player.MapIndex >= Map_Data::MapDataArray.Count() - 1)
        return;
    const int limit = Map_Data::GetMap_DataByID(player.MapIndex + 1)->levelLimit;
    // With a limit of 30, level 34 becomes 30 and its smiles are lost; level 30 keeps them.
    if (player.Level > limit) {
        player.Level = limit;
        player.Smile = 0;
    }
}

void ResetServiceSteps(PlayerData& player)
{
    // The marker makes GetServeCD take the step from the manager's table row at its next call.
    for (auto& [id, manager] : player.Managers)
        manager.m_ServeCD = ManagerData::kFromTable;
}

void FillVideoCounters(PlayerData& player)
{
    Fill(player.CustomerAngryTrigger, false);
    for (auto* counter : {&player.SupplyAllAdsTimes, &player.DoubleRewardAdsTimes, &player.EfficientServiceAdsTimes,
                          &player.BrokeAdsTimes, &player.OfflineAdsTimes, &player.TurntableAdsTimes})
        Fill(*counter, 0);
}

void FillOffers(PlayerData& player)
{
    Fill(player.AdsFree, false);
    Fill(player.IAPGiftLevel, 0);
    Fill(player.AdsNumTotal, 0);
}

void ReopenTutorial(PlayerData& player)
{
    player.Tutorial = true;
}

struct Correction {
    int lastVersion; // The newest version whose saves need it.
    void (*apply)(PlayerData&);
};

constexpr Correction kCorrections[] = {
    {113, CapLevelAtNextTown}, {115, ResetServiceSteps}, {204, FillVideoCounters},
    {208, FillOffers},         {214, ReopenTutorial},
};

} // namespace

int DiffGameVersion::GetVersionCode(std::string_view gameVersion)
{
    // The largest int lies above each lastVersion, so an unreadable version gets no correction.
    return TryParseInt(ReplaceAll(gameVersion, ".", "")).value_or(std::numeric_limits<int>::max());
}

void DiffGameVersion::HandleDiffGameVersion(PlayerData& player, std::string_view gameVersion)
{
    const int code = GetVersionCode(gameVersion);
    Log::Info(fmt::format("{}当前存档", code));

    FillTowns(player);
    // These two are set even if the save holds them, unlike in FillMissingMembers.
    player.isPlayerIdType = false;
    player.playerIdType = PlayerKind::Earlier;
    // Code 204 gets the last three corrections, and 205 only the last two.
    for (const Correction& correction : kCorrections)
        if (code <= correction.lastVersion)
            correction.apply(player);
}

void DiffGameVersion::FillMissingMembers(PlayerData& player)
{
    FillTowns(player);
    Fill(player.isPlayerIdType, false);
    Fill(player.playerIdType, PlayerKind::Earlier);
    Fill(player.Tutorial, true);
    FillVideoCounters(player);
    FillOffers(player);
}

} // namespace Pelcro

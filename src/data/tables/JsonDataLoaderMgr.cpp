/*
 * Fills the static game tables from JSON texts, taken from asset bundles or loose files by the
 * asset manager's mode. LoadGameData picks the source, LoadAll calls its reader for each asset
 * name, and Store replaces that table's content with the parsed text. Failures travel up as
 * exceptions, gaining the table's name in LoadAll, until LoadGameData stops the start-up.
 */
#include "data/tables/JsonDataLoaderMgr.h"

#include "data/StartUpFailure.h"
#include "data/tables/TableList.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/serial/JsonMapper.h"
#include "foundation/assets/AssetMgr.h"

#include <fmt/format.h>

#include <map>

namespace Pelcro {
namespace {

// A miss by position falls back on row 0, and the ornament kinds are positions too, so these cannot do without rows.
constexpr std::string_view kReadByPosition[] = {"Boss_Data",          "CustomerRank_Data", "Level_Data",
                                                "Shop_Capacity_Data", "Shop_Storage_Data", "Shop_StorageCost_Data",
                                                "Ornamental0_Data",   "Ornamental1_Data",  "Ornamental2_Data",
                                                "Ornamental3_Data"};

// Where each asset's rows go.
std::map<std::string, serial::Typed> TablesByAssetName()
{
// TABLE(Level) pairs the key "Level_Data" with Level_Data::LevelDataArray. The closing comma lets
// the lists below follow one another without separators.
#define TABLE(Name) {#Name "_Data", serial::Describe(Name##_Data::Name##DataArray)},
#define GOODS_TABLE(shopId) TABLE(Shop##shopId##_Goods)
    return {TABLE(AppConst) FOR_EACH_ID_TABLE(TABLE) FOR_EACH_POSITION_TABLE(TABLE) FOR_EACH_SHOP(GOODS_TABLE)};
}

void Store(const std::string& assetName, serial::Typed table, std::string_view text)
{
    // Emptied first, so that no row of an earlier load can remain beside the new ones.
    table.type.Clear(table.address);
    JsonMapper::Map(JsonData::Parse(text), table);
    // The name is tested first, because the cast to a list suits only tables of rows, and AppConst
    // is a single record.
    if (std::ranges::count(kReadByPosition, assetName) > 0 &&
        table.type.As<serial::ListType>()->Elements(table.address).empty())
        throw std::runtime_error("it has no rows");
}

// The map is sorted by name, so when several tables are bad, the same one is reported each time.
void LoadAll(std::string (*readText)(const std::string& assetName))
{
    for (const auto& [assetName, table] : TablesByAssetName()) {
        try {
            Store(assetName, table, readText(assetName));
        } catch (const std::exception& error) {
            // Mapping can fail partway, so rows already filled in are dropped before the error
            // goes on.
            table.type.Clear(table.address);
            throw std::runtime_error(fmt::format("the table {} cannot be loaded: {}", assetName, error.what()));
        }
    }
}

std::string ReadFromBundle(const std::string& assetName)
{
    const std::string bundle = ToLower(assetName);
    const auto asset = AssetMgr::Instance().LoadAsset<TextAsset>(bundle, assetName);
    if (!asset)
        throw std::runtime_error(fmt::format("it is not in the bundle {}", bundle));
    AssetMgr::Instance().UnloadAsset(bundle);
    return asset->Text();
}

std::string ReadFromFolder(const std::string& assetName)
{
    const std::string file = fmt::format("{}/{}.txt", LocalJsonDataLoader::kEditorFolder, assetName);
    const std::optional<std::string> text = Files::Read(file);
    if (!text)
        throw std::runtime_error(fmt::format("{} cannot be read", file));
    return *text;
}

} // namespace

void LocalJsonDataLoader::LoadInAssetBundle()
{
    LoadAll(ReadFromBundle);
}

void LocalJsonDataLoader::LoadInEditor()
{
    LoadAll(ReadFromFolder);
}

void JsonDataLoaderMgr::LoadGameData()
{
    try {
        switch (AssetMgr::LoadMode()) {
        case AssetLoadMode::AssetBundleMode: LocalJsonDataLoader::LoadInAssetBundle(); break;
        case AssetLoadMode::EditorMode: LocalJsonDataLoader::LoadInEditor(); break;
        }
    } catch (const std::exception& error) {
        // The message names both table and cause, as in "the table Level_Data cannot be loaded: it
        // has no rows".
        StopStartUp(error.what());
    }
}

} // namespace Pelcro

/*
 * Checks the game's tables in three ways: lookups on rows set by hand, loading from text files in
 * a scratch folder, and loading the shipped bundles. The lookup tests assign the static row arrays
 * directly, so nothing is read from disk. The loading fixture moves the process into its own
 * folder, writes a blank text for each table, and lets a test overwrite the few it cares about
 * before it calls the loader. The last test builds a new player from the shipped rows, to show
 * that they fit together.
 */
#include "data/DataTest.h"

#include "data/tables/JsonDataLoaderMgr.h"
#include "data/tables/TableList.h"
#include "foundation/assets/AssetMgr.h"
#include "support/Errors.h"

#include <fstream>

namespace Pelcro {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(TableLookups, GiveTheFirstMatchAndAnswerAMissWithoutThrowing)
{
    Log::SetEnabled(false);
    std::vector<std::string> logged;
    const int listener = Log::AddListener([&](Log::Kind, std::string_view text) { logged.emplace_back(text); });
    ExpectLoggedErrors(3);
    // Two rows share ID 0, and the row at index 0 has another ID. A search by ID 0 must therefore
    // give exp 2, while an index out of range falls back to the first row and gives exp 1.
    Level_Data::LevelDataArray = {{.id = 5, .exp = 1}, {.id = 0, .exp = 2}, {.id = 0, .exp = 3}};

    EXPECT_EQ(Level_Data::GetLevel_DataByID(0)->exp, 2);
    EXPECT_EQ(Level_Data::GetLevel_DataByIndex(2)->exp, 3);
    EXPECT_EQ(Level_Data::GetLevel_DataByIndex(3)->exp, 1);
    EXPECT_EQ(Level_Data::GetLevel_DataByIndex(-1)->exp, 1);
    const auto missing = Level_Data::GetLevel_DataByID(7);
    EXPECT_FALSE(missing);
    EXPECT_THROW(missing.operator->(), std::out_of_range);
    EXPECT_THAT(logged,
                ElementsAre("LevelDataArray下标越界：3", "LevelDataArray下标越界：-1", "LevelDataArray中没有该ID：7"));
    // The listener writes to a local vector by reference, so it has to go before the vector does.
    Log::RemoveListener(listener);
}

TEST(TableLookups, ReadAShopsColumnOrZero)
{
    Log::SetEnabled(false);
    Shop_Storage_Data::Shop_StorageDataArray = {{.shop0 = 1}, {.shop0 = 2, .shop17 = 3, .shop31 = 4}};
    EXPECT_EQ(StorageAt(17, 1), 3);
    EXPECT_EQ(StorageAt(31, 1), 4);
    ExpectLoggedErrors(1);
    EXPECT_EQ(StorageAt(32, 1), 0);
    // Row 2 is past the two rows. The answer is 0 although the first row has shop0 = 1, so there
    // is no fallback to the first row here as there is in the lookup by index.
    EXPECT_EQ(StorageAt(0, 2), 0);
}

// A working folder in which every table has one blank row.
class TableLoading : public DataTest {
protected:
    TableLoading()
    {
        fs::current_path(m_Folder.Path());
        fs::create_directories(LocalJsonDataLoader::kEditorFolder);
#define BLANK(Name) Write(#Name, "[{}]");
#define BLANK_GOODS(shopId) BLANK(Shop##shopId##_Goods)
        FOR_EACH_ID_TABLE(BLANK) FOR_EACH_POSITION_TABLE(BLANK) FOR_EACH_SHOP(BLANK_GOODS);
        Write("AppConst", "{}");
        AssetMgr::Instance().Init(AssetLoadMode::EditorMode);
    }
    ~TableLoading() override
    {
        // The working directory belongs to the whole process, and later tests would start in this
        // folder. This body runs before the base class and its members are destroyed.
        fs::current_path(m_Before);
    }

    static fs::path FileOf(const std::string& table)
    {
        return fs::path(LocalJsonDataLoader::kEditorFolder) / (table + "_Data.txt");
    }
    static void Write(const std::string& table, std::string_view text)
    {
        // The temporary stream closes at the end of the statement, so the text is complete before
        // a loader reads it. Opening it truncates, which is how a test replaces a blank table.
        std::ofstream(FileOf(table)) << text;
    }

    // Initialised before the constructor's body runs, so it still sees the directory from before
    // the move.
    const fs::path m_Before = fs::current_path();
};

TEST_F(TableLoading, FillsEachTableFromItsOwnText)
{
    EXPECT_EQ(std::distance(fs::directory_iterator(LocalJsonDataLoader::kEditorFolder), {}), 87);
    Write("AppConst", R"({"dayTime": 90, "evaluateTiming": [3, 8]})");
    Write("Shop31_Goods", R"([{"id": 0, "pointCostType": 1, "pointCost": 123456789012345678901234567890}])");
    Write("RankInfo", R"([{"Id": 4, "Name": "mayor", "unknown": [1]}])");
    Write("Turntable", "[]");
    JsonDataLoaderMgr::Instance().LoadGameData();

    EXPECT_EQ(Constants().dayTime, 90);
    EXPECT_THAT(Constants().evaluateTiming, ElementsAre(3, 8));
    const auto goods = Shop31_Goods_Data::GetShop31_Goods_DataByID(0);
    EXPECT_EQ(goods->pointCostType, GoodsCurrency::Diamond);
    EXPECT_EQ(goods->pointCost.ToString(), "123456789012345678901234567890");
    EXPECT_EQ(Shop30_Goods_Data::GetShop30_Goods_DataByID(0)->pointCost, 0);
    EXPECT_EQ(RankInfo_Data::GetRankInfo_DataByID(4)->Name, "mayor");
    EXPECT_TRUE(Turntable_Data::TurntableDataArray.empty());
}

TEST_F(TableLoading, ABadTableEndsStartUpByName)
{
    // The load runs in a child process, which leaves this one alive to damage the next table.
    // Earlier damage stays in place, so the load order decides which name is reported.
    const auto expectStop = [](const std::string& message) {
        EXPECT_EXIT(JsonDataLoaderMgr::Instance().LoadGameData(), testing::ExitedWithCode(EXIT_FAILURE), message);
    };
    // Each of these comes earlier in the load order than the one before.
    Write("Train", "[{");
    expectStop("Train_Data");
    fs::remove(FileOf("Map"));
    expectStop("Map_Data.txt cannot be read");
    Write("Level", R"([{"diamondCD": 1.5}])");
    expectStop("Level_Data.*Can't assign value '1.5'");
    // An empty Boss table ends the start, while an empty Turntable is accepted in the test above.
    Write("Boss", "[]");
    expectStop("Boss_Data.*no rows");
    EXPECT_FALSE(fs::exists(FilePath_PlayerData::PlayerDataFilePath()));
}

TEST(ShippedTables, AllLoadAndMakeAPlayer)
{
    AssetMgr::Instance().Init(AssetLoadMode::AssetBundleMode);
    LocalJsonDataLoader::LoadInAssetBundle();
    EXPECT_FALSE(AssetMgr::Instance().IsOpen("turntable_data"));
    GoodsDataInit();
    Clock::Use(std::make_shared<ManualClock>(DateTime(2027, 1, 4)));
    PlayerDataMgr::PlayerData = PlayerData::NewPlayer();

    for (int shopId = 0; shopId < kShopCount; ++shopId) {
        const ShopData& shop = *GetShopdata(shopId);
        EXPECT_GT(shop.m_Inventory, 0) << shopId;
        EXPECT_GT(shop.m_Goods.At(0).Price(GoodsData::kWithManager), 0) << shopId;
    }
    for (const TaskRandom_Property& row : TaskRandom_Data::TaskRandomDataArray)
        EXPECT_NO_THROW(TaskRandomData{row.id}) << row.id;
}

} // namespace
} // namespace Pelcro

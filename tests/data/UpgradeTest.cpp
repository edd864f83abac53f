/*
 * Writes a save in the shape of an early version, starts the player data from it, and checks what
 * comes out. The early structs carry fewer fields than today's, and the fixture serializes them to
 * the path that the real start reads. Two things are told apart: gaps in the save are filled
 * whatever its version, while corrections depend on the version named in the companion file. The
 * companion also holds a digest of the save, so a test has to write it after its last change to
 * the save.
 */
#include "data/DataTest.h"

#include "data/save/DiffGameVersion.h"
#include "data/tables/GoodsDictionary.h"
#include "engine/platform/BuildSettings.h"
#include "foundation/EncryptHelp.h"
#include "foundation/SerializHelp.h"
#include "support/Errors.h"

// The records as an early version wrote them, for the small tables: no factory, no shared inventory and only two
// towns. The first shop is open, with one slot unlocked and one not; the second collects smiles.
namespace early {

constexpr int kSecondSlot = Pelcro::GoodsDictionaryProperty::kTopRank + 1;

struct GoodsData {
    int m_ShopId = 0;
    int m_GoodsId = 0;
    int m_Count = 0;
    int m_Status = 0;

    FIELD_LIST(GoodsData, m_ShopId, m_GoodsId, m_Count, m_Status)
};

struct ShopData {
    int m_ShopId = 0;
    int m_LandState = 0;
    // The initialiser reads m_ShopId, which must therefore stay declared above it. The slots hold
    // 5 with status 1 and 6 with status 0, so an upgrade that counts unlocked slots alone arrives
    // at 5, not 11.
    engine::OrderedMap<int, GoodsData> m_Goods{{0, {m_ShopId, 0, 5, 1}}, {1, {m_ShopId, kSecondSlot, 6, 0}}};

    FIELD_LIST(ShopData, m_ShopId, m_LandState, m_Goods)
};

struct MapData {
    engine::BigInt Gold = 1234;
    engine::OrderedMap<int, ShopData> Shops;

    FIELD_LIST(MapData, Gold, Shops)
};

struct PlayerData {
    engine::DateTime PlayerLostFocusTime{2026, 6, 1};
    int MapListId = 0;
    int MapIndex = 0;
    int Level = 3;
    bool Tutorial = false;
    // Town 0 has shops 0 and 1, and town 1 has shops 2 and 3 without goods. Where the goods are
    // left out of the braces, the shop gets the two default slots.
    engine::OrderedMap<int, MapData> MapDatas{{0, {.Shops = {{0, {0, 3}}, {1, {1, 2}}}}},
                                              {1, {.Shops = {{2, {2, 2, {}}}, {3, {3, 0, {}}}}}}};

    FIELD_LIST(PlayerData, PlayerLostFocusTime, MapListId, MapIndex, Level, Tutorial, MapDatas)
};

} // namespace early

namespace Pelcro {
namespace {

class Upgrade : public DataTest {
protected:
    Upgrade()
    {
        EXPECT_TRUE(SerializHelp::SerializeFile(FilePath_PlayerData::PlayerDataFilePath(), early::PlayerData()));
    }

    // The companion as that version wrote it, which vouched for its data file.
    void WriteCompanion(const char* version) const
    {
        // The digest is taken from the bytes on disk, so any later write to the save would make
        // the companion disagree with it.
        const std::string digest = EncryptHelp::GetMD5HashFromFile(FilePath_PlayerData::PlayerDataFilePath());
        ASSERT_TRUE(SerializHelp::SerializeFile(m_Companion, MD5_File_Data{digest, version, {}}));
    }

    // An upgraded save is a sound one: nothing is copied aside, nor is the player told of damage.
    void Start() const
    {
        testing::internal::CaptureStderr();
        PlayerDataMgr::InitPlayerData();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // Exactly the save and its companion may be in the folder; a copy set aside would be a
        // third entry.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_Folder.Path()), {}), 2);
    }

    // Holds for the early save with or without a companion, since it covers what is filled in and
    // none of the corrected values.
    static void ExpectFilledIn()
    {
        EXPECT_THAT(Player().MapDatas.Keys(), testing::ElementsAre(0, 1, 2, 3));
        const MapData& town = CurrentTown();
        EXPECT_EQ(town.Gold, 1234);
        EXPECT_EQ(town.Shops.At(0).m_Inventory, 5) << "the unlocked goods of an open shop";
        EXPECT_EQ(town.Shops.At(1).m_Inventory, 0);
        EXPECT_FALSE(town.Shops.At(0).m_Storage.IsAbsent());
        EXPECT_EQ(town.plant.storeTotel, 30);
        EXPECT_EQ(town.plant.carDictionary.Count(), 5);
        EXPECT_FALSE(town.taskRandomState.num.IsAbsent());
        EXPECT_FALSE(Player().AdsFree.IsAbsent());
    }

    const std::filesystem::path m_Companion = FilePath_PlayerData::PlayerData_MD5_FilePath();
};

TEST_F(Upgrade, SlotsThatHoldTooMuchTogetherFillTheInventoryToTheTop)
{
    early::PlayerData save;
    // Both slots of the open shop are unlocked and hold the largest int. Their plain sum would
    // overflow, so the inventory has to stop at the limit.
    for (auto& [slot, goods] : save.MapDatas.At(0).Shops.At(0).m_Goods)
        goods = {0, goods.m_GoodsId, std::numeric_limits<int>::max(), 1};
    ASSERT_TRUE(SerializHelp::SerializeFile(FilePath_PlayerData::PlayerDataFilePath(), save));
    WriteCompanion("1.1.3");
    Start();
    EXPECT_EQ(CurrentTown().Shops.At(0).m_Inventory, std::numeric_limits<int>::max());
}

TEST_F(Upgrade, AnEarlySaveIsUpgradedOnceAndKeepsItsTimeAway)
{
    WriteCompanion("1.1.3");
    // The second start reads what the first wrote back.
    for (int start = 0; start < 2; ++start) {
        Start();
        ExpectFilledIn();
        // The save was written with level 3. The first start corrects it to 2 and records the
        // running build's version in the companion, so the second start must leave it at 2.
        EXPECT_EQ(Player().Level, 2);
        EXPECT_EQ(Player().playerIdType.Get(), PlayerKind::Earlier);
        EXPECT_EQ(Player().PlayerLostFocusTime, DateTime(2026, 6, 1));
        EXPECT_EQ(SerializHelp::DeserializeFileToObj<MD5_File_Data>(m_Companion)->GameVersion,
                  BuildSettings::Version());
    }
}

TEST_F(Upgrade, WithoutItsCompanionASaveIsFilledInButNotCorrected)
{
    ExpectLoggedErrors(1);
    PlayerDataMgr::InitPlayerData();
    ExpectFilledIn();
    // Without a companion there is no version to go by, so level 3 and the unfinished tutorial
    // stay as written, although the missing fields are filled.
    EXPECT_EQ(Player().Level, 3);
    EXPECT_FALSE(Player().Tutorial);
}

TEST_F(Upgrade, EachVersionGetsTheCorrectionsFromItsOwnOn)
{
    // How many of the five corrections each version has behind it.
    const std::pair<const char*, int> cases[] = {{"1.1.3", 0}, {"1.1.4", 1}, {"1.1.5", 1}, {"1.1.6", 2}, {"2.0.4", 2},
                                                 {"2.0.8", 3}, {"2.1.4", 4}, {"2.1.5", 5}, {"beta", 5},  {"", 5}};
    for (const auto& [version, behind] : cases) {
        SCOPED_TRACE(version);
        // Each case begins with a fresh player, as corrections made for one version would hide
        // what the next one does.
        PlayerDataMgr::PlayerData = PlayerData::NewPlayer();
        PlayerData& player = Player();
        player.Level = 3;
        player.Smile = 9;
        GetManagerData(0)->m_ServeCD = 2;
        player.TurntableAdsTimes = 4;
        player.AdsFree.MarkAbsent();
        player.Tutorial = false;
        player.isPlayerIdType = true;

        DiffGameVersion::HandleDiffGameVersion(player, version);
        // Each comparison works both ways: the correction must have run if it is not yet behind
        // the version, and must not have run otherwise. With "1.1.4" one is behind, so level 3 and
        // 9 smiles do not both change, while the serve time goes from 2 to -1 and the three later
        // ones run as well.
        EXPECT_EQ(player.Level == 2 && player.Smile == 0, behind < 1);
        EXPECT_EQ(GetManagerData(0)->m_ServeCD == -1, behind < 2);
        EXPECT_EQ(!player.BrokeAdsTimes.IsAbsent(), behind < 3);
        EXPECT_EQ(!player.AdsFree.IsAbsent(), behind < 4);
        EXPECT_EQ(player.Tutorial, behind < 5);
        // Cleared for every version in the list, even for "beta" and the empty one, which get none
        // of the five corrections. The two values after it must come through untouched.
        EXPECT_FALSE(player.isPlayerIdType);
        EXPECT_EQ(player.TurntableAdsTimes, 4);
        EXPECT_EQ(GetShopdata(0)->m_Inventory, 7);
    }
}

} // namespace
} // namespace Pelcro

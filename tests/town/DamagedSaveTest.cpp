/*
 * Plays the real game on saves whose numbers are wrong, absurd or missing, and checks that loading
 * mends them well enough to play on and save again. MakeVeteran fills the shared player with
 * records, a damage action alters them in memory, and PlayAfter writes that out, boots the game on
 * it, changes town and asks RepairSave whether anything is left to mend. RepairSave tells by its
 * result whether it changed something, so a second call that returns false is the sign of a
 * finished repair. Two tests need no game: one holds repaired numbers against the tables, the
 * other feeds altered bytes to the reader.
 */
#include "data/Player.h"
#include "data/save/DiffGameVersion.h"
#include "data/save/SaveRepair.h"
#include "data/save/TimerName.h"
#include "data/tables/JsonDataLoaderMgr.h"
#include "data/tables/ShopTables.h"
#include "data/tables/StaffTables.h"
#include "engine/serial/Nrbf.h"
#include "foundation/assets/AssetMgr.h"
#include "playtest/Game.h"
#include "support/Fuzz.h"
#include "town/CDMgr.h"
#include "town/GameMgr.h"

#include <gtest/gtest.h>

#include <numeric>

namespace Pelcro {
namespace {

using namespace serial;

// A player well into the first town, with a record of every kind.
void MakeVeteran()
{
    // Some of the tests call this with no game running, so it has to bring up the assets and
    // tables by itself before it makes the player.
    AssetMgr::Instance().Init(AssetLoadMode::AssetBundleMode);
    JsonDataLoaderMgr::Instance().LoadGameData();
    GoodsDataInit();
    PlayerDataMgr::PlayerData = PlayerData::NewPlayer();

    PlayerData& player = Player();
    player.GameStart = true;
    player.Tutorial = false;
    player.Level = 12;
    for (auto& [id, shop] : CurrentTown().Shops)
        shop.m_LandState = LandState::Open;
    // The post is held on both sides, manager 1 naming shop 0 and shop 0 naming manager 1. The two
    // must agree, because PlayAfter expects a veteran without damage to need no repair.
    GetManagerData(1)->m_Unlocked = true;
    GetManagerData(1)->m_CurrentShop = 0;
    GetShopdata(0)->m_CurrentManager = 1;
    player.JobTimeNpcId = {2};
    player.Sciences.Add(0, 0);
    // Research under way is a science plus a timer of the same id, so this goes with the science
    // added just above.
    CDMgr::AddTimesCD(TimerName::Research(0), 1, 0, true);
    player.isTaskDayID.Add(0, std::make_shared<TaskDayData>(0, DailyTaskState::InProgress));
    player.taskMain.Add(0, 0, 0, 1, false, false);
    player.playerTaskRandomDic.Add(0, std::make_shared<TaskRandomData>(0));
    CurrentTown().Activitys.Add(0, std::make_shared<ActivityData>(0));
    CurrentTown().Boss.Add(Boss::kKey, 0, 100, 0, false, 0.0f, 0.0f);
    CurrentTown().RecentSettlementData.OnGoodsIncome(0, 10);
}

// What every whole number and every fraction of a save becomes.
struct Damage {
    // Ends the name of the test as well, so it must be unique among the cases and hold only
    // letters, digits or underscores.
    const char* name;
    int whole;
    float fraction;
};

// Walks down from a value along its type description, through nullables, lists, maps and records,
// until it reaches the scalars and overwrites those. Map keys are left alone, so entries stay
// findable under their ids while their contents go wrong. Since the description leads the way, a
// member newly added to it is damaged too, with no change here.
void Inflict(const Damage& damage, void* value, const Type& type)
{
    if (const auto* scalar = type.As<ScalarType>()) {
        // At most one of the three has the scalar's own kind, so an int gets the whole number and
        // a float or double gets the fraction. With TooLow that is -1000 and -1e30. Scalars of
        // other kinds keep what they hold.
        for (const Scalar& wrong : {Scalar(damage.whole), Scalar(damage.fraction), Scalar(double{damage.fraction})})
            if (KindOf(wrong) == scalar->Kind())
                scalar->Set(value, wrong);
    } else if (const auto* nullable = type.As<NullableType>()) {
        Inflict(damage, nullable->Target(value), nullable->Element());
    } else if (const auto* list = type.As<ListType>()) {
        for (void* element : list->Elements(value))
            Inflict(damage, element, list->Element());
    } else if (const auto* map = type.As<MapType>()) {
        for (const MapType::Entry& entry : map->Entries(value))
            Inflict(damage, entry.value, map->Element());
    } else {
        // Whatever falls through to here is taken to be a record. A further kind of type would
        // need a branch of its own above.
        const RecordType& record = *type.As<RecordType>();
        const std::vector<void*> members = record.Members(value);
        // The members and the field descriptions run in the same order, so one index serves both.
        for (size_t i = 0; i < members.size(); ++i)
            Inflict(damage, members[i], record.Fields()[i].type());
    }
}

// Starts the real game on a veteran's save with that done to it, and plays in its town and in another.
void PlayAfter(const Action& damage)
{
    // The veteran is checked before the damage is done, so whatever the game has to mend
    // afterwards comes from the damage alone. Saving last puts the damaged state on disk, where
    // the game will load it.
    const auto prepare = [&] {
        MakeVeteran();
        EXPECT_FALSE(RepairSave(Player()));
        damage();
        PlayerDataMgr::SaveData();
    };
    playtest::Game game({.prepare = prepare});
    game.Wait(20);
    GameMgr::ChangeMap(1);
    game.Wait(3);
    EXPECT_TRUE(GameMgr::GetCurrentDataMgr());
    EXPECT_FALSE(RepairSave(Player())) << "play must leave nothing to repair";
    // The copy put aside shows that the load noticed the damage, and that the player's original
    // was kept instead of being overwritten by the repaired one.
    EXPECT_TRUE(std::filesystem::exists(FilePath_PlayerData::PlayerDataFilePath().string() + ".damaged-1"));
}

class DamagedSave : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSave, PlaysWithEveryNumberWrong)
{
    PlayAfter([] { Inflict(GetParam(), &Player(), TypeOf<PlayerData>()); });
}

// Misplaced is the subtle case: 2 lies within many valid ranges yet may name the wrong thing, and
// NaN compares false with every number, so a plain check against a lower and an upper limit lets
// it through. The empty prefix leaves names such as DamagedSave.PlaysWithEveryNumberWrong/TooLow.
INSTANTIATE_TEST_SUITE_P(, DamagedSave,
                         testing::Values(Damage{"TooLow", -1000, -1e30f}, Damage{"TooHigh", 1'000'000, 1e30f},
                                         Damage{"Misplaced", 2, std::numeric_limits<float>::quiet_NaN()}),
                         [](const auto& info) { return info.param.name; });

// As seconds, two billion come to about 63 years. The number still fits an int, with some 147
// million to spare before the lowest one, so much further subtraction in whole numbers would
// overflow.
TEST(OverdueSave, PlaysWithItsOffersAgesBelowZero)
{
    PlayAfter([] {
        for (const char* name : {TimerName::kRandomEvent, TimerName::kRandomEventCooldown})
            CDMgr::AddTimesCD(name, -2'000'000'000, false).m_Pause = true;
    });
}

// What a save edited by hand may hold: the largest numbers that its members take, and takings that no purse could pay.
void MakeAbsurd()
{
    constexpr int kMost = std::numeric_limits<int>::max();
    // Beyond a double too, which ends near 1.8e308, so code that converts such takings without a
    // check meets infinity or an exception.
    const BigInt beyondAnyPurse = BigInt::Pow(10, 400);
    PlayerData& player = Player();
    player.Diamond = std::numeric_limits<int64_t>::max();
    for (auto& [id, manager] : player.Managers)
        for (Observable<int>* number : {&manager.cur_GoldBonus, &manager.cur_Crit, &manager.curOnline,
                                        &manager.curOffline, &manager.m_Durable, &manager.IsJobTime})
            *number = kMost;

    player.TaskDayNumId.GetOrAdd(DailyCounter::kDayBegun, 0) = kMost;
    for (Observable<int>* tally :
         {&player.TaskDayNum, &player.TaskDayAwardCount, &player.TaskDayFinishedCount, &player.CompanyTaskFinishedCount,
          &player.NegativeyieldTimes, &player.CostopenTimes, &player.ManagerInTimes, &player.AdsNumTotal})
        *tally = kMost;
    for (auto& [id, someTown] : player.MapDatas) {
        someTown.AllDiamondNum = kMost;
        someTown.Efficiency = {kMost, kMost};
    }

    MapData& town = CurrentTown();
    town.GameTime = kMost;
    town.Date = kMost;
    town.statueDiamondAdd = kMost;
    town.plant.storeTotel = kMost;
    town.ResearchPoints = kMost;
    // One minute far below zero and a current one far above it, so the repair has to deal with
    // both signs.
    town.EarnPerMinutes = {-beyondAnyPurse};
    town.CurrentMinuteEarn = beyondAnyPurse;
    for (auto& [id, shop] : town.Shops) {
        shop.m_Inventory = kMost;
        shop.m_ShopTime = kMost;
        shop.m_GoodsLevelUpCount = kMost;
        shop.m_LandUnlockSmile = kMost;
        shop.m_EarnPerMinutes = {beyondAnyPurse};
    }
    // Stalls, whose takings follow the town's.
    for (const OrnamentalType kind : {OrnamentalType::Hotdog, OrnamentalType::Icecream, OrnamentalType::Balloon})
        town.Ornamental.Count(kind) = 1;
}

// Runs the repair alone, without a game. Most checks are upper bounds, as the repair may settle on
// any value that the tables allow.
TEST(AbsurdSave, IsBroughtWithinWhatTheTablesAllow)
{
    MakeVeteran();
    MakeAbsurd();
    EXPECT_TRUE(RepairSave(Player()));

    const ManagerData& manager = *GetManagerData(1);
    const Direct_Property& row = manager.Row();
    // The most that training can reach: the base plus the gains of the first kMaxStars stars. A
    // base of 10 with gains of 2, 3 and 5 over three stars would give 20. The list must hold at
    // least kMaxStars gains.
    const auto fullyTrained = [](int base, const List<int>& gains) {
        return std::accumulate(gains.begin(), gains.begin() + kMaxStars, base);
    };
    EXPECT_LE(manager.cur_GoldBonus, fullyTrained(row.goldBonus, row.goldAdd));
    EXPECT_LE(manager.cur_Crit, fullyTrained(row.crit, row.critAdd));
    EXPECT_LE(manager.curOnline, fullyTrained(row.online, row.onlineAdd));
    EXPECT_LE(manager.curOffline, fullyTrained(row.offline, row.offlineAdd));
    EXPECT_LE(manager.m_Durable, row.durable);
    EXPECT_LE(manager.IsJobTime, row.IsJobTime);

    const MapData& town = CurrentTown();
    EXPECT_EQ(town.GetEarnPerMinute(), 0);
    EXPECT_LE(town.statueDiamondAdd, Constants().statueDiamond);
    EXPECT_LE(town.plant.storeTotel, Constants().plantShopMaxNum);
    // The best storage bonus in the whole table, whoever runs the shop. The limit below is
    // therefore loose for most shops but never too tight.
    float mostAManagerAdds = 0;
    for (const Direct_Property& someone : Direct_Data::DirectDataArray)
        mostAManagerAdds = std::max(mostAManagerAdds, *std::ranges::max_element(someone.AddShopStorageCap));
    for (const auto& [id, shop] : town.Shops) {
        const int fullest = StorageAt(id, ShopLevelUp_Data::GetShopLevelUp_DataByID(id)->storageMax);
        EXPECT_LE(shop.m_Inventory, fullest + mostAManagerAdds) << "shop " << id;
        // Stalls and offline earnings scale a minute's takings, and customers pay in decimals.
        EXPECT_NO_THROW(Decimal(shop.GetEarnPerMinute() * 1000)) << "shop " << id;
    }
    EXPECT_NO_THROW(Decimal(town.CurrentMinuteEarn * 1000));
}

TEST(AbsurdSave, Plays)
{
    PlayAfter(MakeAbsurd);
}

TEST(EmptySave, PlaysWithEveryMemberMissing)
{
    // Cleared through the type description, so members added later are missing here as well.
    PlayAfter([] { TypeOf<PlayerData>().Clear(&Player()); });
}

// Starts from a veteran's own bytes and alters them. Bytes that no longer read as a player may end
// in Nrbf::Error, but a player that does come out must be mended by a single repair.
TEST(Fuzz, WhateverSaveIsAcceptedIsRepairedInOneGo)
{
    MakeVeteran();
    const auto load = [](const fuzzing::Bytes& bytes) {
        const auto player = Nrbf::Read<PlayerData>(bytes);
        DiffGameVersion::HandleDiffGameVersion(*player, "1.0.0");
        RepairSave(*player);
        // The repaired player goes through writing and reading first, so a value that changes on
        // the way and would need mending again at the next load is caught too.
        EXPECT_FALSE(RepairSave(*Nrbf::Read<PlayerData>(Nrbf::Write(*player))));
    };
    fuzzing::Fuzz<Nrbf::Error>(Nrbf::Write(Player()), fuzzing::kNrbfBytes, load, 500);
}

} // namespace
} // namespace Pelcro

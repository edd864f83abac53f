/*
 * Checks the rules that the player's records follow: starting state, prices, managers, research,
 * settlements, activities and documents. DataTest supplies a new player, small tables and a clock
 * that stands still, and each test overwrites just the table rows that it needs, so the expected
 * numbers can be worked out by hand. Finish and PutInShop0 put a finished research or a working
 * manager in place, after which the record's own methods are called without any scene or panel.
 */
#include "data/DataTest.h"

#include "data/tables/TableList.h"
#include "engine/core/Random.h"
#include "foundation/LanguageMgr.h"

namespace Pelcro {
namespace {

using testing::ElementsAre;

class Records : public DataTest {
protected:
    static ScienceData& Finish(ResearchKind kind, const char* amount, int isShow = 1)
    {
        // The new row's id is its index in the table. That keeps the lookup by id right as more
        // rows are added.
        const int id = Science_Data::ScienceDataArray.Count();
        Science_Data::ScienceDataArray.Add({.id = id, .addType = kind, .property = amount, .isShow = isShow});
        ScienceData& item = Player().Sciences.Add(id, id);
        item.m_IsCom = true;
        return item;
    }

    // Writes the manager's row first, then links the shop and the manager in both directions.
    // Later calls reuse the same manager with another row.
    static ManagerData& PutInShop0(const Direct_Property& row)
    {
        Direct_Data::DirectDataArray[0] = row;
        GetShopdata(0)->m_CurrentManager = 0;
        GetManagerData(0)->m_CurrentShop = 0;
        return *GetManagerData(0);
    }
};

TEST_F(Records, ANewPlayerHasFourTownsWithOnePlotReadyAndOneGoodsOnSale)
{
    EXPECT_EQ(Player().Diamond, 20);
    // The clock stands at nine in the morning, and the reward date is that day's midnight.
    EXPECT_EQ(Player().NextRewardDate, DateTime(2027, 1, 4));
    EXPECT_THAT(GetMapdataById(2)->Shops.Keys(), ElementsAre(4, 5));
    EXPECT_EQ(GetShopdata(4)->m_LandState.Get(), LandState::ReadyToBuild);
    EXPECT_EQ(GetShopdata(5)->m_LandState.Get(), LandState::Locked);
    EXPECT_TRUE(GetShopdata(4)->m_Goods.Empty()) << "it has no goods table";
    EXPECT_EQ(CurrentTown().ResearchPoints, 4);
    EXPECT_TRUE(CurrentTown().plant.carDictionary.At(0).m_Unlocked);
    EXPECT_FALSE(CurrentTown().plant.carDictionary.At(4).m_Unlocked);

    const ShopData& shop = *GetShopdata(1);
    EXPECT_EQ(shop.m_Inventory, 7);
    EXPECT_TRUE(shop.m_Goods.At(0).IsUnlocked());
    EXPECT_FALSE(shop.m_Goods.At(1).IsUnlocked());
    EXPECT_EQ(shop.m_Goods.At(1).m_GoodsId, 5);
}

TEST_F(Records, TheDevicesLanguageCanPickTheOrderOfTheTowns)
{
    // Lists 0 and 1 are both for the device's language and list 2 is not. Without the setting the
    // player gets list 0, and with it list 1. There the first town is 2, town 3 stands at index 2,
    // and town 1 is missing, which gives -1.
    const int language = static_cast<int>(LanguageMgr::systemLanguage);
    GameMapList_Data::GameMapListDataArray = {
        {0, language, {0, 1, 2, 3}}, {1, language, {2, 0, 3}}, {2, language + 1, {3, 2, 1, 0}}};
    EXPECT_EQ(PlayerData::NewPlayer()->MapListId, 0);

    AppConst_Data::AppConstDataArray.selectMapByLanguage = 1;
    PlayerDataMgr::PlayerData = PlayerData::NewPlayer();
    EXPECT_EQ(&CurrentTown(), &*GetMapdataById(2));
    EXPECT_EQ(GetMapIndexById(3), 2);
    EXPECT_EQ(GetMapIndexById(1), -1);
}

TEST_F(Records, EarningsAreTheMeanOfTheLastFiveMinutes)
{
    MapData& town = CurrentTown();
    EXPECT_EQ(GetMinuteBonus(), 100);
    // Six minutes are closed, so the first, 9000, has dropped out. The other five add up to 1504,
    // and a fifth of that is 300.8, cut to 300.
    for (const int takings : {9000, 100, 200, 300, 400, 504}) {
        town.CurrentMinuteEarn += takings;
        CloseMinute(town.EarnPerMinutes, town.CurrentMinuteEarn);
    }
    EXPECT_EQ(GetMinuteBonus(), 300);
}

TEST_F(Records, APriceSumsItsRanksAndAddsManagerAndResearch)
{
    GoodsData& goods = GetShopdata(0)->m_Goods.At(1);
    goods.m_GoodsId = 7;
    EXPECT_EQ(goods.Price(GoodsData::kWithManager), 20);

    Finish(ResearchKind::GoodsPrice, "20");
    PutInShop0({.SkillType = NpcSkillType::goldAddSkill, .goldBonus = 110, .online = 5}).cur_GoldBonus = 150;
    // The bonuses are added, not multiplied: research gives 20% of 20, which is 4, and the trained
    // 150% gives another 10, so 20 + 4 + 10 = 34. Multiplying would give 36.
    EXPECT_EQ(goods.Price(GoodsData::kWithManager), 34);
    EXPECT_EQ(goods.Price(GoodsData::kWithoutManager), 24);

    Direct_Data::DirectDataArray[0].unbSkills = NpcSkillType::OnlineSkill;
    // The manager now counts with the 5% of the online skill: 20 + 4 + 1 = 25.
    EXPECT_EQ(goods.Price(GoodsData::kWithManager), 25) << "the base skill replaces the trained one";
}

TEST_F(Records, ASlotKnowsItsTopAndReturnsFromAnotherSlotsRows)
{
    GoodsData& goods = GetShopdata(0)->m_Goods.At(1);
    goods.m_GoodsId = 9;
    // Goods 9 is the last of this slot, so there is nothing to add until a star raises the top.
    EXPECT_TRUE(goods.IsMax(1));
    EXPECT_EQ(goods.AddMax(), 0);
    goods.OneStatrUp();
    EXPECT_FLOAT_EQ(goods.AddMax(), 0.25f);

    goods.m_GoodsId = 4;
    // Goods 4 is not one of this slot's rows. IsMax does not just answer here: it also puts the
    // record back to 5, the slot's first, so the next check depends on this call.
    EXPECT_FALSE(goods.IsMax(1));
    EXPECT_EQ(goods.m_GoodsId, 5);
    EXPECT_EQ(GetGoodsDictionaryMaxLevel(0, 1), 5);
    // The shop has no such slot, which is answered with -1.
    EXPECT_EQ(GetGoodsDictionaryMaxLevel(0, 2), -1);
}

TEST_F(Records, AManagersStarredSkillScalesASale)
{
    using enum NpcSkillType;
    // Each case is a sale of 200. A gold bonus of 150 and a critical damage of 300 are percentages
    // of the whole (300 and 600), while offline 10 and online 20 are added on top (220 and 240). A
    // skill that has nothing to do with sales leaves 200, critical or not.
    const std::tuple<NpcSkillType, bool, int> cases[] = {{goldAddSkill, false, 300}, {CritSkill, true, 600},
                                                         {CritSkill, false, 200},    {OfflineSkill, false, 220},
                                                         {OnlineSkill, false, 240},  {CarCd, true, 200}};
    for (const auto& [skill, critical, paid] : cases) {
        auto& manager =
            PutInShop0({.SkillType = skill, .goldBonus = 150, .offline = 10, .online = 20, .critDamage = 300});
        EXPECT_EQ(manager.GetManagerAttrAdd(200, critical), paid) << static_cast<int>(skill);
    }
}

TEST_F(Records, AManagerShowsTableStarsUntilOwnedAndASalaryByThem)
{
    ManagerData& manager = PutInShop0({.star = 1, .salary = 0.5f, .salaryMax = 0.25f});
    manager.m_IsStudyNum = 4;
    // The four stars set above count for nothing while the manager is not owned: the table's one
    // star gives 150. Once unlocked, four stars give 300.
    EXPECT_EQ(manager.GetIsSalary(), 150);
    manager.m_Unlocked = true;
    manager.m_IsStudyNum = 4;
    EXPECT_EQ(manager.GetIsSalary(), 300);

    // Neither no id nor an unknown one yields a manager, and asking for them must not add a record
    // either, hence the count of 1.
    EXPECT_FALSE(GetManagerData(kNoId));
    EXPECT_FALSE(GetManagerData(2));
    EXPECT_EQ(Player().Managers.Count(), 1);
}

TEST_F(Records, EvenACritChanceOfZeroSucceedsOnceIn101Rolls)
{
    Random::Seed(1);
    ManagerData& manager = PutInShop0({.SkillType = NpcSkillType::CritSkill});
    const auto hits = [&] {
        int count = 0;
        // With a chance of 1 in 101, 10,100 rolls give 100 hits on average with a spread of about
        // 10, so 35 either way is ample. The fixed seed makes each run the same.
        for (int roll = 0; roll < 10'100; ++roll)
            count += manager.IsCritActived();
        return count;
    };
    EXPECT_NEAR(hits(), 100, 35);
    manager.cur_Crit = 100;
    EXPECT_EQ(hits(), 10'100);
}

TEST_F(Records, RestEmptiesThePostAndEndsOnlyOnceTheCapIsPassed)
{
    ManagerData& manager = PutInShop0({.durable = 10, .restoreDurable = 4});
    manager.m_Durable = 6;
    manager.SetRest();
    EXPECT_EQ(GetShopdata(0)->m_CurrentManager, kNoId);
    // The first call restores 6 to 10, which only reaches the cap, so the rest goes on. The second
    // would make 14, which passes it: the rest ends and the value is held at 10.
    manager.UseDurable(false);
    EXPECT_TRUE(manager.m_IsRep);
    manager.UseDurable(false);
    EXPECT_FALSE(manager.m_IsRep);
    EXPECT_EQ(manager.GetDurable(), 10);
}

TEST_F(Records, ResearchTotalsCountFinishedShownItemsAndNotify)
{
    Finish(ResearchKind::ShopCapacity, "1.5");
    // Neither this hidden item nor the one of another kind may enter the total for shop capacity.
    Finish(ResearchKind::ShopCapacity, "100", 0);
    Finish(ResearchKind::ServiceTime, "100");
    ScienceData& last = Finish(ResearchKind::ShopCapacity, "2");
    EXPECT_FALSE(last.m_isUnlock);
    last.m_IsCom = false;

    std::vector<float> heard;
    const Subscription listening =
        GetScienceTotalById(ResearchKind::ShopCapacity).Subscribe([&](float total) { heard.push_back(total); });
    last.m_IsCom = true;
    SciensTotalAttInfo();
    // The listener first hears the total as it stands, 1.5. The last item adds its 2 only when it
    // is finished and the totals are worked out again, which gives 3.5.
    EXPECT_THAT(heard, ElementsAre(1.5f, 3.5f));
    EXPECT_EQ(GetScienceTotalById(ResearchKind::SupplyRates), 0);
}

TEST_F(Records, AnOrnamentBonusGoesByTheTownsTableCountAndResearch)
{
    Ornamental0_Data::Ornamental0DataArray = {{}, {.value = 0.1f}};
    Ornamental1_Data::Ornamental1DataArray = {{}, {.value = 0.2f}};
    Player().MapIndex = 1;
    OrnamentalData& ornaments = CurrentTown().Ornamental;
    ornaments.m_Icecream = 2;
    Finish(ResearchKind::OrnamentBonus, "50");
    // The second town has its own table: 0.2 for each of 2 ornaments makes 0.4, and the research
    // adds half of that.
    EXPECT_FLOAT_EQ(ornaments.GetBuffValue(OrnamentalType::Icecream), 0.6f);
    EXPECT_EQ(ornaments.GetBuffValue(OrnamentalType::None), 0);

    // With this mark on the town the first table counts instead: 0.1 times 2, and half as much
    // again, is 0.3.
    Map_Data::MapDataArray[1].isLocked = -1;
    EXPECT_FLOAT_EQ(ornaments.GetBuffValue(OrnamentalType::Icecream), 0.3f);
}

TEST_F(Records, TheBestAndWorstShopsAreTheFirstOfTheirIncome)
{
    SettlementData day(1);
    EXPECT_THAT(day.BestAndWorstShops(), ElementsAre(0, 0));
    // Shop 4 appears twice and reaches 30, the same as shop 2, while shops 7 and 3 share the
    // lowest, 5. In both ties the shop that sold first that day wins, not the one with the lower
    // number.
    for (const auto& [shop, income] : {std::pair{1, 10}, {4, 20}, {2, 30}, {7, 5}, {3, 5}, {4, 10}})
        day.OnGoodsIncome(shop, income);
    EXPECT_THAT(day.BestAndWorstShops(), ElementsAre(4, 7));
    EXPECT_EQ(day.m_Total.m_Profit(), 80);
    EXPECT_FALSE(day.GetShopSalesData(5));
}

TEST_F(Records, AnActivityFixesItsTermsOnceAndOccupiesItsManagers)
{
    Activity_Data::ActivityDataArray = {{.id = 0, .Type = ExpType::exp, .rewardNum = 5, .time = 60, .needGold = 1.5f},
                                        {.id = 1, .Type = ExpType::gold, .rewardGold = 3, .needGold = 1}};
    ActivityData activity(0);
    activity.FixCostAndReward();
    // The town's income leaps after the terms were fixed. The second call must leave them alone,
    // so the cost stays 1.5 times the old 100.
    CurrentTown().EarnPerMinutes = {BigInt::Pow(10, 50)};
    activity.FixCostAndReward();
    EXPECT_EQ(activity.GetReward(), 12);
    EXPECT_EQ(activity.GetUseGold(), 150);

    activity.ActivityStart(3, {{0, {0, 1}}});
    EXPECT_EQ(activity.m_StartTime, kStart);
    EXPECT_EQ(activity.m_AcitvedManagers.At(0), 1);
    EXPECT_EQ(GetManagerData(1)->m_CurrentActivity, 3);

    ActivityData beyondFloats(1);
    // This one is fixed at the new income. Its reward of 3 times 10 to the 50th is more than a
    // float can hold, so it has to stay a BigInt, and the cost, which is a float, must not turn
    // into infinity.
    beyondFloats.FixCostAndReward();
    EXPECT_EQ(beyondFloats.GetReward(), 3 * BigInt::Pow(10, 50));
    EXPECT_TRUE(std::isfinite(beyondFloats.GetUseGold()));
}

TEST_F(Records, ADocumentIsPricedInItsCurrencyAndGivesDistinctRewards)
{
    PlantShopNum_Data::PlantShopNumDataArray = {{.id = 0, .shopNum = 9}};
    CurrentTown().EarnPerMinutes = {4'000'000'000};
    // The first cost is 1.5 times the income of 4 billion, too much for a 32-bit int. Fractions
    // are cut off: 1.5 becomes 1, and 1.5 times the 9 in the plant's table, 13.5, becomes 13.
    const float costs[] = {6e9f, 1, 6, 15, 13};
    for (int currency = 0; currency < 5; ++currency) {
        // Only one currency has any weight in each round, which makes the random pick certain.
        List<float> onlyThis(5, 0.0f);
        onlyThis[currency] = 10;
        TaskRandom_Data::TaskRandomDataArray = {{.NumReward = 2,
                                                 .awardTyep = {0, 10},
                                                 .awardNum = {1, 3},
                                                 .expendTyep = onlyThis,
                                                 .expendNum = List<float>(5, 1.5f),
                                                 .awardRand = {0, 10},
                                                 .awardTyepIn = {0, 0.5f}}};
        const TaskRandomData task(0);
        EXPECT_EQ(task.m_Expend, costs[currency]) << currency;
        // Two rewards are asked for, but only one type has a weight above zero. As types may not
        // repeat, a single reward comes out: 3 times 0.5, kept as the text "1.5".
        EXPECT_THAT(task.AwardTyepNum.Keys(), ElementsAre(eToolType::Diamond));
        EXPECT_EQ(task.AwardTyepNum.At(eToolType::Diamond), "1.5");
    }
}

} // namespace
} // namespace Pelcro

/*
 * Sends customers and supply cars through a running town and checks what they pay, where they stop
 * and what they leave behind. Many tests open a few shops, send a figure with a chosen purse and
 * wait for the state that marks the moment of interest, then compare the save, the shop and the
 * spawner. Capacities and service times are written straight into the shop's models, before the
 * figure they are meant for arrives.
 */
#include "data/save/TimerName.h"
#include "data/tables/FactoryTables.h"
#include "data/tables/OfferTables.h"
#include "engine/navigation/PathFollower.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "panels/shop/UI_ShopInfo.h"
#include "shops/customers/AIFork.h"
#include "shops/customers/AIHitpoint.h"
#include "shops/customers/CustomersFixture.h"
#include "shops/customers/MapPool.h"
#include "shops/customers/ShopCustomerInfo.h"
#include "town/CDMgr.h"
#include "town/rules/BossRules.h"
#include "town/world/Railway.h"

namespace Pelcro {
namespace {

using enum CustomerState;
using Customers = CustomersFixture;

// A purse large enough that it does not limit the price of a visit.
constexpr int kRich = 1'000'000;

TEST_F(Customers, PayNoMoreThanTheyHaveAndOnlyAWaveCustomersVerdictCounts)
{
    Boot();
    MapData& town = CurrentTown();
    town.Gold = 0;
    // The list of verdicts starts full of bad ones, so a new verdict has to push an old one out
    // and the count stays at its maximum.
    town.favorableRate.assign(Constants().favorableRateMax, false);

    AiData customer(0, Decimal::Parse("10.7"), AiType::WaveCustomer);
    EXPECT_EQ(customer.Consume(Decimal::Parse("3.5")), Decimal::Parse("3.5"));
    // Each payment drops its fraction on the way to the town's gold: 3.5 adds 3, and the remaining
    // 7.2, paid against a price of 15, adds 7 to make 10.
    EXPECT_EQ(town.Gold, 3);
    EXPECT_FLOAT_EQ(customer.HP, 7.2f / 10.7f);
    EXPECT_EQ(customer.Consume(15), Decimal::Parse("7.2"));
    EXPECT_EQ(town.Gold, 10);
    EXPECT_EQ(customer.HP, 0);

    // Both pay their 10 in full, which brings the gold to 30, but neither leaves a smile or a
    // verdict. The single smile and the single good verdict come from the wave customer above.
    for (const AiType type : {AiType::TutorialCustomer, AiType::Boss})
        AiData(0, 10, type).Consume(10);
    EXPECT_EQ(town.Gold, 30);
    EXPECT_EQ(Player().Smile, 1);
    EXPECT_EQ(town.favorableRate.Count(), Constants().favorableRateMax);
    EXPECT_FLOAT_EQ(APPStaticFunction::GetBossLike(), 100.0f / Constants().favorableRateMax);
}

TEST_F(Customers, ComeSpreadOverTheWaveAndMoreSlowlyToATownWithPoorReviews)
{
    // Opening the first shop is what lets the waves come.
    BootQuiet({0});
    const float start = static_cast<float>(World::Time());
    std::vector<float> arrivals;
    // Declared after the list of arrivals and so destroyed before it, which ends the subscription
    // while the list it writes to still exists.
    Subscriptions watch;
    const auto note = [&, last = 0](int count) mutable {
        // The count also falls when figures leave, and cars are part of it. Only a rise whose
        // newest figure is not a car is an arrival.
        if (count > std::exchange(last, count) && !Figures().back()->m_AiData.IsCar())
            arrivals.push_back(static_cast<float>(World::Time()) - start);
    };
    Spawner().m_AiNumTotel.Subscribe(note).AddTo(watch);
    const int size = AIMgr::AIGroupCount();
    // One whole wave and the first customer of the next, so that the pause between two waves can
    // be measured too.
    game->WaitUntil([&] { return std::ssize(arrivals) == size + 1; }, 60);

    const float gap = AIMgr::WaveTimeBlank(), train = Constants().trainAnimTime;
    EXPECT_NEAR(arrivals[0], train + 1, 0.1f);
    // A wave is spread over two gaps and the train's time. With a gap of 10, a train time of 5 and
    // 5 customers, they come 25 / 5 = 5 seconds apart.
    EXPECT_NEAR(arrivals[2] - arrivals[1], (gap + train + gap) / size, 0.1f);
    EXPECT_NEAR(arrivals[size] - arrivals[size - 1], train + 1, 0.1f);
    EXPECT_EQ(Hub().m_Railway->m_TrainState, TrainState::Leaving);

    std::vector<float> gaps{gap};
    for (int second = 0; second < 200; ++second) {
        // Customers keep adding verdicts of their own, so the list is filled with bad ones again
        // every second to hold the reviews at their worst.
        CurrentTown().favorableRate.assign(Constants().favorableRateMax, false);
        game->Wait(1);
        if (Spawner().RealWaveTimeBlank() != gaps.back())
            gaps.push_back(Spawner().RealWaveTimeBlank());
    }
    EXPECT_EQ(gaps.at(1), gap + Constants().lowFavorableRateDelay);
    // The limit applies to the whole gap, not to the delay added to it.
    EXPECT_EQ(gaps.back(), Constants().lowFavorableRateDelayMax);
}

TEST_F(Customers, AVisitIsBookedEverywhereAndBoostsMultiplyItsPrice)
{
    BootQuiet({1});
    Shop& shop = ShopAt(1);
    ShopData& record = shop.GetShopData();
    // Price, gold and stock are read before the customer is sent, as the sale changes the last
    // two.
    const BigInt price = shop.m_ProductData->GetEarningPerPerson().ToBigInt(), gold = CurrentTown().Gold;
    const int stock = record.m_Inventory;

    const Ref<AI> customer = Send(kRich);
    WaitFor(customer, STATE_SHOPPING);
    EXPECT_EQ(shop.m_CustomerInside, 1);
    WaitFor(customer, STATE_IDLE);
    EXPECT_EQ(CurrentTown().Gold - gold, price);
    EXPECT_EQ(record.m_ShopEarn, price);
    EXPECT_EQ(record.m_CurrentMinuteEarn, price);
    EXPECT_EQ(Hub().m_SettlementData.GetShopSalesData(shop.m_ShopId)->m_Income, price);
    EXPECT_EQ(record.m_Inventory, stock - shop.m_ProductData->SalesCount());
    EXPECT_EQ(shop.m_CustomerInside + shop.m_ShoppingListCount, 0);

    CDMgr::AddCDLength(TimerName::kDoubleIncome, 300);
    CDMgr::AddCDLength(TimerName::kServiceBoost, 300);
    const Ref<AI> hurried = Send(kRich);
    game->WaitUntil([&] { return hurried->IsServedAt(shop); }, 60);
    const double entered = World::Time();
    WaitFor(hurried, STATE_IDLE);
    // While the service boost runs, the serving lasts the time given in the table instead of the
    // shop's own.
    EXPECT_NEAR(World::Time() - entered, Service_Data::GetService_DataByID(0)->buff, 0.1);
    // The first visit paid the price once and this one at least twice. It is a lower bound because
    // a running boost also brings in the shop's bonus.
    EXPECT_GE(record.m_ShopEarn, price * 3);
}

TEST_F(Customers, ThoseWhoJoinAServingLeaveWithItAndAFullShopTurnsTheRestAway)
{
    BootQuiet({1});
    Shop& shop = ShopAt(1);
    shop.m_CapacityData->m_Capacity = 3;
    shop.m_ServiceData->m_TimeSpend = 20;
    std::vector<Ref<AI>> customers;
    // Three fill the shop, and the fourth finds it full while the first is still being served.
    for (int i = 0; i < 4; ++i) {
        customers.push_back(Send(kRich));
        game->Wait(3);
    }
    WaitFor(customers[0], STATE_IDLE);
    EXPECT_EQ(customers[3]->State(), STATE_EXIT);
    EXPECT_TRUE(customers[3]->HitPoint()->AngerObj().IsActive());
    // The first is out and two remain. Those who joined later do not serve out their own 20
    // seconds but follow one by one, AIshopCD apart, so the wait below covers two such steps.
    EXPECT_EQ(shop.m_CustomerInside, 2);
    game->Wait(2 * Constants().AIshopCD + 0.1);
    EXPECT_EQ(shop.m_CustomerInside, 0);
}

TEST_F(Customers, OneWhoIsLetOutEarlyIsNotHurriedByTheShopItHasLeft)
{
    BootQuiet({1, 2});
    ShopAt(1).m_CapacityData->m_Capacity = 2;
    ShopAt(1).m_ServiceData->m_TimeSpend = ShopAt(2).m_ServiceData->m_TimeSpend = 40;
    const Ref<AI> slow = Send(kRich);
    game->WaitUntil([&] { return slow->IsServedAt(ShopAt(1)); }, 60);
    // The first customer's serving has already begun with 40. Only the second gets the short time,
    // and so leaves this shop first.
    ShopAt(1).m_ServiceData->m_TimeSpend = 1;

    const Ref<AI> quick = Send(kRich);
    // The limit of 35 is below the 40 of the first serving, so the second customer is settled in
    // the next shop before the first serving ends.
    game->WaitUntil([&] { return quick->IsServedAt(ShopAt(2)); }, 35);
    WaitFor(slow, STATE_IDLE);
    // Long enough for the first shop to let out two customers. If it still counted the one who
    // left early, that one would be pulled out of the second shop here.
    game->Wait(2 * Constants().AIshopCD);
    EXPECT_TRUE(quick->IsServedAt(ShopAt(2)));
}

TEST_F(Customers, ASpeechBubbleDoesNotOutlastAVisit)
{
    BootQuiet({1});
    // The visit outlasts the bubble's own time by one second, so the bubble must be gone when the
    // visit ends.
    ShopAt(1).m_ServiceData->m_TimeSpend = Constants().aiDialogDisableTime + 1;
    const Ref<AI> customer = Send(kRich);
    WaitFor(customer, STATE_SHOPPING);
    customer->HitPoint()->ShowDialog("Hello", true);
    WaitFor(customer, STATE_IDLE);
    EXPECT_FALSE(customer->HitPoint()->Object().Find("Dialog_Root")->IsActive());
}

TEST_F(Customers, LeaveASmileWhenSpentAndTakeOneWhenNotButNeverInTheFirstTown)
{
    Boot();
    for (const int townId : {0, 1}) {
        GoTo(townId);
        ShopAt(1).GetShopData().m_LandState = LandState::Open;
        ShopAt(2).GetShopData().m_LandState = LandState::CollectingSmiles;
        Observable<int>& smiles = ShopAt(2).GetShopData().m_LandUnlockSmile;
        Player().Smile = 0;

        // A purse of 1 is spent at the only open shop, which leaves a smile on the plot. The next
        // purse, 10 to the power of 20, cannot be used up, so its owner takes the smile back,
        // except in the first town, where both counts stay at 1.
        WaitUntilGone(Send(1));
        EXPECT_EQ(smiles, 1);
        WaitUntilGone(Send(Decimal(BigInt::Pow(10, 20))));
        EXPECT_EQ(smiles, townId == 0 ? 1 : 0);
        EXPECT_EQ(Player().Smile, townId == 0 ? 1 : 0);
        EXPECT_EQ(CurrentTown().favorableRate, (List<bool>{true, false}));
        EXPECT_EQ(CurrentTown().Efficiency.m_Total, 2);
        EXPECT_EQ(CurrentTown().Efficiency.m_Like, 1);
    }
}

TEST_F(Customers, TakeTheOpenBranchOfAForkAndSkipItsShops)
{
    BootQuiet({1, 3, 4, 5});
    AIFork& fork = World::Create("Fork", Spawner().Object()).Add<AIFork>();
    // Shop 2 is closed, so the branch to shop 3 is the one to take, and its list names shop 4 as
    // skipped. Shop 4 is open, so its zero earnings show that it was passed by and not merely
    // shut.
    fork.m_ForkDatas = {{3, {4}}, {2, {}}};
    Spawner().m_ForksDictionary[1] = fork;
    for (int i = 0; i < 3; ++i)
        WaitUntilGone(Send(Decimal(BigInt::Pow(10, 20))));
    EXPECT_GT(ShopAt(3).GetShopData().m_ShopEarn, 0);
    EXPECT_EQ(ShopAt(4).GetShopData().m_ShopEarn, 0);
    EXPECT_GT(ShopAt(5).GetShopData().m_ShopEarn, 0);
}

TEST_F(Customers, VisitTheStallsBeyondTheLastShopAndCarryTheirBalloon)
{
    BootQuiet({1}, [] { CurrentTown().Ornamental.m_Balloon = CurrentTown().Ornamental.m_Icecream = 2; });
    const Ref<AI> customer = Send(kRich);
    // A set, because the condition is checked many times during one stop. Two balloon and two ice
    // cream stalls make four different places.
    std::set<std::pair<int, int>> visited;
    const auto watchVisits = [&] {
        if (customer->State() == STATE_STALL)
            visited.emplace(customer->m_AiData.NavigationIndex, customer->m_AiData.StallIndex);
        return customer->State() == STATE_EXIT || customer->State() == STATE_LANDUNLOCK;
    };
    game->WaitUntil(watchVisits, 200);
    EXPECT_EQ(visited.size(), 4u);
    EXPECT_TRUE(customer->Object().Find("m_Balloon")->IsActive());
    EXPECT_TRUE(Hub().Object().GetAllInChildren<ShopCustomerInfo>().empty());
}

TEST_F(Customers, OneWhoJoinsTheCrowdWhereItsStallIsNotBuiltGoesToTheFirstThatIs)
{
    // In the last town the first ice cream stall is the second stall of its place.
    BootQuiet({}, [] {
        Player().MapIndex = GetMapIndexById(kTownCount - 1);
        CurrentTown().Ornamental.m_Icecream = 1;
    });
    // Looks for a place whose stall 0 is missing, the case in which the customer's starting index
    // points at nothing.
    const auto place = std::ranges::find_if(Spawner().m_OrnamentalStallDict,
                                            [](const auto& entry) { return !entry.second.contains(0); });
    ASSERT_NE(place, Spawner().m_OrnamentalStallDict.end());
    const Ref<AI> customer = Send(kRich);
    // As a crowd that comes with a wave is placed along the way.
    customer->m_AiData.NavigationIndex = place->first;
    customer->m_AiData.StallIndex = 0;
    WaitFor(customer, STATE_STALL);
    EXPECT_EQ(customer->m_AiData.NavigationIndex, place->first);
    EXPECT_EQ(customer->m_AiData.StallIndex, place->second.begin()->first);
}

TEST_F(Customers, AStallBarWithNoTimeToShowIsEmptyAndStillGoesBack)
{
    Boot();
    const Ref<AI> customer = Send(kRich);
    const Ref<SceneObject> bar = MapPool::Get()->Spawn(MapPool::kStallBar);
    // Equal times leave a span of 2 - 2 = 0, where a share of the span would mean dividing by
    // zero. The bar must read empty, and still go back to the pool once the time reaches 0.
    customer->m_ShoppingTime = customer->m_BuffTime = 2;
    bar->Get<ShopCustomerInfo>()->Init(*customer);
    customer->m_ShoppingTime = 3;
    EXPECT_EQ(bar->Find("m_HpImage")->Get<Image>()->FillAmount(), 0);
    customer->m_ShoppingTime = 0;
    EXPECT_FALSE(MapPool::Get()->IsSpawned(bar));
}

TEST_F(Customers, APooledAgentKeepsNothingOfItsLastFigure)
{
    Boot([] { Player().MapIndex = 1; });
    const Ref<AI> customer = Send(kRich);
    const Ref<AIHitpoint> overlay = customer->HitPoint();
    overlay->ShowDialog("Hello", false);
    WaitFor(customer, STATE_EXIT);
    WaitUntilGone(customer);

    const Ref<AI> car = Spawner().GenerateSupplyAi(0, 5, 70);
    // The rest means something only if the pool hands back the same agent and the same overlay, so
    // the test stops here if it does not.
    ASSERT_EQ(car, customer);
    ASSERT_EQ(car->HitPoint(), overlay);
    Spawner().m_AiSpeed = 3;
    // A car moves at 0.4 of the common speed, 3 * 0.4 = 1.2, and follows a change made after it
    // was spawned. As a customer again, the same agent must be back at the full 3.
    EXPECT_FLOAT_EQ(car->m_Path().MaxSpeed(), 1.2f);
    EXPECT_EQ(car->Object().Find("ImgSize_Obj")->Scale(), Vec2(1));
    EXPECT_EQ(car->Object().Find("m_CharacterImage")->Scale(), Vec2(1));
    for (const char* display : {"Anger_Obj", "HP_BG", "Dialog_Root"})
        EXPECT_FALSE(overlay->Object().Find(display)->IsActive()) << display;

    car->RemoveAINull();
    ASSERT_EQ(Send(kRich), car);
    EXPECT_FALSE(overlay->Object().Find("Storage_Obj")->IsActive());
    EXPECT_EQ(car->m_Path().MaxSpeed(), 3);
}

// Cars.

TEST_F(Customers, AFullTownTakesNoMoreCustomersButStillTakesACar)
{
    Boot();
    for (int i = 0; i < Constants().customerCountLimit; ++i)
        ASSERT_TRUE(Spawner().GenerateAi(true));
    EXPECT_FALSE(Spawner().GenerateAi(true));
    EXPECT_TRUE(Spawner().GenerateSupplyAi(0, 0, 70));
    // The car above has not made room for another customer.
    EXPECT_FALSE(Spawner().GenerateAi(true));
}

TEST_F(Customers, ACarsSearchAnswersOnlyOpenShopsOnItsPath)
{
    BootQuiet({1, 3});
    AIMgr& spawner = Spawner();
    AI& car = *spawner.GenerateSupplyAi(1, 10, 70);

    spawner.m_SupplyPathType = SupplyPathType::Restart;
    spawner.m_SupplyPath = {0, 3, 2, 1};
    // The argument is the same each time but the answers differ, as the search goes on from where
    // it last stopped. Shop 2 is closed and skipped, and -1 marks the end of the path.
    for (const int shop : {3, 1, -1})
        EXPECT_EQ(car.GetNextSupplyTargetIndex(0), shop);

    // Beyond the end of a short path, it turns back along it.
    spawner.m_SupplyPathType = SupplyPathType::Yoyo;
    spawner.m_SupplyPath = {0, 1};
    car.m_AiData.NavigationIndex = 6;
    car.FindPath();
    EXPECT_EQ(car.m_AiData.NavigationIndex, 1);
}

TEST_F(Customers, ACarMovesGoodsInBatchesAndLosesNone)
{
    BootQuiet({1});
    MapData& town = CurrentTown();
    Observable<int>& stock = ShopAt(1).GetShopData().m_Inventory;
    ShopAt(1).m_StorageData->m_Storage = 30;
    stock = 10;
    // An empty plant keeps the car waiting in the supply state until the test gives it goods.
    town.plant.storeTotel = 0;
    Hub().m_SupplyInEfficiency = 30;
    Hub().m_SupplyOutEfficiency = 8;
    const int capacity = PlantCarCapacity_Data::GetPlantCarCapacity_DataByID(0)->carCapacity;

    const Ref<AI> car = Cars().empty() ? Spawner().GenerateSupplyAi(0, 0, capacity) : Cars().front();
    game->Wait(5);
    EXPECT_EQ(car->State(), STATE_SUPPLY);
    std::vector<int> loads;
    Subscriptions watch;
    town.plant.carDictionary.At(0).m_Storage.Changed().Subscribe([&](int load) { loads.push_back(load); }).AddTo(watch);
    // The plant gets exactly one full load, and the car takes it in steps of 30, the last one
    // smaller. The shop has room for 30 - 10 = 20, so it unloads 8, 8 and 4. With a capacity of 70
    // the loads are 30, 60, 70, 62, 54 and 50, and the 50 left over stays in the car.
    town.plant.storeTotel = capacity;
    WaitFor(car, STATE_RESTART);
    EXPECT_EQ(loads, (std::vector{30, 60, capacity, capacity - 8, capacity - 16, capacity - 20}));
    EXPECT_EQ(stock, 30);
    WaitFor(car, STATE_SUPPLY);
}

} // namespace
} // namespace Pelcro

/*
 * Tests the town's factory: its cars, its production cycle and the panel that shows both. The
 * tests set levels, stock and gold directly on the plant of the current town, let the game run,
 * and read the result from the scene, the hub or the timer named kFactory. That timer drives
 * production while the panel is closed; while it is open the panel counts instead and the timer
 * stands paused. Neither makes anything before the first shop opens.
 */
#include "town/world/Factory.h"

#include "data/tables/FactoryTables.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/ui/UIMgr.h"
#include "foundation/ui/widgets/ChangeImageByStatus.h"
#include "panels/town/Panel_Plant.h"
#include "playtest/Objects.h"
#include "shops/customers/AI.h"
#include "support/TownTest.h"
#include "town/CDMgr.h"
#include "town/rules/PlantLine.h"

namespace Pelcro {
namespace {

using playtest::FindObject;

class FactoryTest : public TownTest {
protected:
    // Looked up at each call, so after GoTo it is the plant of the new town.
    static Plant& Works() { return CurrentTown().plant; }
    static bool IsShown(std::string_view path) { return FindObject(path).IsActiveInHierarchy(); }

    // Cars are agents of the same type as others in the town, so they are told apart by IsCar.
    // Agents that are not running do not count.
    static int CountCars()
    {
        return static_cast<int>(std::ranges::count_if(World::Root().GetAllInChildren<AI>(), [](const Ref<AI>& agent) {
            return agent->IsRunning() && agent->m_AiData.IsCar();
        }));
    }

    static int CountLitStars()
    {
        return static_cast<int>(
            std::ranges::count_if(FindObject("NewViewStars").GetAllInChildren<ChangeImageByStatus>(),
                                  [](const auto& star) { return star->m_IsOn.Get(); }));
    }

    // Goes through a tap on the building, as a player would. A failed ASSERT leaves only this
    // helper, and the test that called it carries on.
    void OpenPanel()
    {
        game->Tap("m_Factory");
        ASSERT_TRUE(UIMgr::UIOpened<Panel_Plant>());
    }
};

// The bought car drives alone at first, with no production timer. The first shop brings the timer
// and one more car, which makes 2; a higher count would mean that the bought car was started a
// second time.
TEST_F(FactoryTest, ACarBoughtBeforeTheFirstShopOpensDrivesOnlyOnce)
{
    Boot();
    Works().carNumLv = 1;
    game->Wait(1);
    EXPECT_EQ(CountCars(), 1);
    EXPECT_FALSE(CDMgr::GetTimesCD(TimerName::kFactory));

    OpenShops(0, 1);
    game->Wait(1);
    EXPECT_EQ(CountCars(), 2);
    EXPECT_TRUE(CDMgr::GetTimesCD(TimerName::kFactory));
    EXPECT_FALSE(IsShown("m_Factory/Lock1"));
    EXPECT_TRUE(IsShown("m_Factory/Lock2"));
}

TEST_F(FactoryTest, ResearchSpeedsTheCarsUpAndNeverStopsThem)
{
    Boot();
    const int base = Hub().m_SupplyInEfficiency;
    const auto item =
        std::ranges::find(Science_Data::ScienceDataArray, ResearchKind::SupplyRates, &Science_Property::addType);
    ASSERT_NE(item, Science_Data::ScienceDataArray.end());
    Player().Sciences.GetOrAdd(item->id, item->id).m_IsCom = true;

    // Half the time off doubles the rate. At 100 and 150 percent no time would be left to divide
    // by, so the rate stops at ten times the base. The margin of 1 allows for rounding to whole
    // numbers.
    for (const auto& [percent, factor] : {std::pair{"50", 2}, {"100", 10}, {"150", 10}}) {
        item->property = percent;
        SciensTotalAttInfo();
        EXPECT_NEAR(Hub().m_SupplyInEfficiency, base * factor, 1) << percent;
    }

    // With nothing in either table row the outgoing rate still comes to 1, so cars go on
    // unloading, however slowly.
    PlantShopNum_Data::PlantShopNumDataArray.front().supplyOut = 0;
    PlantCarCapacity_Data::PlantCarCapacityDataArray.front().supplyOut = 0;
    Factory::UpdateSupplyInEfficiency();
    EXPECT_EQ(Hub().m_SupplyOutEfficiency, 1);
}

TEST_F(FactoryTest, ThePanelRunsTheCycleAndHandsTheRestBack)
{
    Boot([] { OpenShops(0, 1); });
    Works().storeTotel = Constants().plantShopMaxNum;
    game->Wait(8); // The car has loaded, and has nowhere to go.
    OpenPanel();
    const CDItme& cycle = *CDMgr::GetTimesCD(TimerName::kFactory);
    const float left = cycle.m_CD;
    // Room for exactly one more, so the cycle that is running can finish and fill the store.
    Works().storeTotel = Constants().plantShopMaxNum - 1;

    // Long enough for the current cycle to end and the next to run for 2.5 seconds. If a cycle
    // took 10 seconds and 3 were left, the timer would stand at 3 throughout and receive 7.5 on
    // closing.
    game->Wait(left + 2.5);
    EXPECT_EQ(cycle.m_CD, left);
    EXPECT_EQ(Works().storeTotel, Constants().plantShopMaxNum);
    EXPECT_TRUE(IsShown("MaxIocn_Obj"));

    UIMgr::HideUI<Panel_Plant>();
    EXPECT_FALSE(cycle.m_Pause);
    EXPECT_NEAR(cycle.m_CD, Constants().plantShopCD - 2.5f, 0.2f);
}

TEST_F(FactoryTest, NothingIsMadeBeforeTheFirstShopOpens)
{
    Boot();
    const int stock = Works().storeTotel;
    OpenPanel();
    // Longer than a whole cycle, so a panel that counted anyway would have added to the stock by
    // now.
    game->Wait(Constants().plantShopCD + 1);
    game->Tap("Panel_Plant/close_Btn");
    EXPECT_EQ(Works().storeTotel, stock);
    EXPECT_FALSE(CDMgr::GetTimesCD(TimerName::kFactory));
}

TEST_F(FactoryTest, ANewLookIsBuiltOnClosingAndItsStarsStayInTheirTown)
{
    Boot();
    OpenPanel();
    // The top level shows in the open panel at once, as lit stars and a buy button that is gone,
    // while the building is expected to change only after the panel has closed.
    Works().shopNumLv = kProductionLine.TopLevel();
    const int view = PlantShopNum_Data::PlantShopNumDataArray.back().view;
    EXPECT_EQ(CountLitStars(), view);
    EXPECT_FALSE(IsShown("Itme_Obj1/Itme_Btn"));

    const SpritePtr oldLook = Hub().m_Factory->Sprite_Factory->GetSprite();
    game->Wait(0.5);
    game->Tap("Panel_Plant/close_Btn");
    game->Wait(3);
    EXPECT_NE(Hub().m_Factory->Sprite_Factory->GetSprite(), oldLook);

    GoTo(1);
    game->Wait(1);
    UIMgr::ShowPanel<Panel_Plant>();
    // The other town's plant is still at its start, so stars left lit from the first town would
    // show here.
    EXPECT_EQ(CountLitStars(), 0);
    EXPECT_TRUE(IsShown("Itme_Obj1/Itme_Btn"));
}

// The tips have an order: an empty store comes before all else, then the number of cars, and their
// capacity only once the number is at its top level. Without gold no upgrade is recommended.
TEST_F(FactoryTest, ThePanelRecommendsWhatIsLacking)
{
    Boot();
    CurrentTown().Shops.At(0).m_Inventory = 0;
    CurrentTown().Gold = 0;
    OpenPanel();
    const auto tipWith = [this](int stock, const BigInt& gold) {
        Works().storeTotel = stock;
        CurrentTown().Gold = gold;
        game->Wait(0.2);
        return UIMgr::GetUI<Panel_Plant>()->m_RedTips.Get();
    };
    const int plenty = Constants().plantShopTipsNum + 1;
    const BigInt riches = BigInt::Pow(10, 12);

    EXPECT_EQ(tipWith(0, riches), PlantTip::Production);
    EXPECT_EQ(tipWith(plenty, 0), PlantTip::None);
    EXPECT_EQ(tipWith(plenty, riches), PlantTip::CarNumber);
    EXPECT_TRUE(IsShown("RedTips2"));
    Works().carNumLv = kCarNumberLine.TopLevel();
    EXPECT_EQ(tipWith(plenty, riches), PlantTip::CarCapacity);
}

// Showing the panel at its tutorial step blocks touches until the guide takes over. Hidden before
// that, the panel must lift the block itself, or the player could tap nothing any more.
TEST_F(FactoryTest, HidingThePanelBeforeItsGuideBeginsFreesTheTouches)
{
    Boot();
    TutorialMgr::IsDone(TutorialSteps::kFactory) = false;
    TutorialMgr::Instance().m_CurrentTutorialStep = TutorialSteps::kFactory;
    Player().Tutorial = true;
    UIMgr::ShowPanel<Panel_Plant>();
    EXPECT_TRUE(UIPanelManager::Instance().m_BlockClick);
    UIMgr::HideUI<Panel_Plant>();
    EXPECT_FALSE(UIPanelManager::Instance().m_BlockClick);
}

} // namespace
} // namespace Pelcro

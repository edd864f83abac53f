/*
 * Plays the document office: unlocking it, paying for a task, and being rewarded once however the
 * panel is left. Some tests put a single task into the player's record, open the office on it and
 * compare balances and the documents left; others call the payment and reward rules directly, with
 * no panel. The cases of a loop share one running game, so balances are set again for each.
 */
#include "data/save/TimerName.h"
#include "engine/ui/Button.h"
#include "tasks/TasksTest.h"
#include "tasks/documents/DocumentRules.h"
#include "town/CDMgr.h"

namespace Pelcro {
namespace {

using Documents::Office;

class DocumentOffice : public TasksTest {
protected:
    void SetUp() override { Open(); }

    // Opens the office on a task that pays "1.5" diamonds, unless its tier is 0.
    void Offer(eToolType currency, float cost, int documents, int tier = 1)
    {
        // The new task replaces the tasks on record and the office is set to unlocked before the
        // tap, so the panel opens on this task alone.
        const auto task = std::make_shared<TaskRandomData>();
        task->ExpendTaskType = currency;
        task->m_Expend = cost;
        task->awardTyepIn = tier;
        task->AwardTyepNum.Add(eToolType::Diamond, "1.5");
        Player().playerTaskRandomDic.Clear();
        Player().playerTaskRandomDic.Add(task->Id, task);
        Office().isState = true;
        Office().num = documents;
        game->Tap("ToolShop");
    }

    void Tap(const std::string& button) { game->Tap("Panel_TaskRandom/" + button); }
    static Button& Accept() { return *playtest::FindObject("Panel_TaskRandom/Confirm_Btn").Get<Button>(); }
};

TEST_F(DocumentOffice, UnlockingChangesTheLookEvenWhenLevelsHaveFilledIt)
{
    // The office already holds the number that its terms name, and the gold is exactly the price,
    // so a payment in full leaves 0.
    Office().num = Documents::Terms().num;
    CurrentTown().Gold = Documents::Terms().neeDgold;
    game->Tap("ToolShop");
    EXPECT_TRUE(Shows("ToolShop/objTips"));
    Tap("Build_Btn");
    EXPECT_EQ(CurrentTown().Gold, 0);
    EXPECT_FALSE(Shows("ToolShop/objTips"));
    EXPECT_TRUE(Shows("ToolShop/stationbar"));
    EXPECT_TRUE(Shows("Panel_TaskRandom/Confirm_Btn"));
    EXPECT_TRUE(CDMgr::IsRunning(TimerName::kDocumentRefill));
}

TEST_F(DocumentOffice, AGoldCostBeyond32BitsIsPaidInFullAndAFractionOfADiamondIsDropped)
{
    // A float holds a power of two exactly, so the cost survives ToFloat and precisely the extra 5
    // must remain.
    const BigInt cost = BigInt::Pow(2, 70);
    CurrentTown().Gold = cost + 5;
    Offer(eToolType::gold, cost.ToFloat(), 2);
    Tap("Confirm_Btn");
    EXPECT_EQ(CurrentTown().Gold, 5);
    Tap("GetConfirm_Btn");
    // The second tap must add nothing: a reward of 1.5 paid once, without its fraction, is 1
    // diamond.
    Tap("GetConfirm_Btn");
    game->Wait(1.5);
    EXPECT_EQ(Player().Diamond, 1);
    EXPECT_EQ(Office().num, 1);
    EXPECT_TRUE(Accept().IsEnabled());

    // The last document cannot be skipped.
    Tap("next_Btn");
    EXPECT_EQ(Office().num, 1);
}

TEST_F(DocumentOffice, ResearchPointsStopAtTheirLimitBothWays)
{
    TaskRandomData task;
    task.awardTyepIn = 1;
    task.AwardTyepNum.Add(eToolType::science, "1");
    // One point more than the largest int would overflow, so the grant has to stop there. The cost
    // of -1 further down leads to the same sum by subtraction.
    CurrentTown().ResearchPoints = std::numeric_limits<int>::max();
    Documents::GiveRewards(task);
    EXPECT_EQ(CurrentTown().ResearchPoints, std::numeric_limits<int>::max());

    // A cost below zero, as a damaged save may hold, pays out instead.
    EXPECT_TRUE(Documents::Pay(eToolType::science, -1));
    EXPECT_EQ(CurrentTown().ResearchPoints, std::numeric_limits<int>::max());
}

TEST_F(DocumentOffice, AcceptingNeedsTheCostAndADocumentAtTheTap)
{
    // The first pair is one point short of the cost of 10, and the second has the points but no
    // document.
    for (const auto& [points, documents] : {std::pair{9, 1}, {10, 0}}) {
        CurrentTown().ResearchPoints = points;
        Offer(eToolType::science, 10, documents);
        EXPECT_FALSE(Accept().IsInteractable());
        // The panel has disabled the button, so it is forced on and clicked directly: the click
        // has to check the cost and the document again by itself.
        Accept().SetInteractable(true);
        Accept().Click();
        Tap("Close_Btn");
        EXPECT_EQ(CurrentTown().ResearchPoints, points);
        EXPECT_EQ(Office().num, documents);
        EXPECT_EQ(Player().Diamond, 0);
    }
}

TEST_F(DocumentOffice, HoweverThePlayerLeavesAnAcceptedTaskIsSettledOnce)
{
    // The tier doubles as the expected diamonds, 1 for a rewarded task and 0 for one that pays
    // nothing.
    const struct {
        const char* how;
        int tier;
        Action leave;
    } cases[] = {
        {"from the reward", 1, [] {}},
        {"during its flight", 1, [this] { Tap("GetConfirm_Btn"); }},
        {"with the game", 1,
         [this] {
             game->Away(1);
             EXPECT_EQ(Player().Diamond, 1);
         }},
        {"from nothing", 0, [] {}},
        {"after nothing", 0, [this] { Tap("AddConfirm_Btn"); }},
    };
    for (const auto& [how, tier, leave] : cases) {
        SCOPED_TRACE(how);
        Player().Diamond = 0;
        Offer(eToolType::exp, 1, 1, tier);
        Tap("Confirm_Btn");
        leave();
        Tap("Close_Btn");

        // The task is still marked as accepted, which must not settle it again.
        game->Tap("ToolShop");
        // The second gives a reward in flight time to land, and a wrong second payment time to
        // show.
        game->Wait(1);
        Tap("Close_Btn");
        EXPECT_EQ(Player().Diamond, tier);
        EXPECT_EQ(Office().num, 0);
    }
}

TEST_F(DocumentOffice, GoodsAreTakenFromTheTownsInTheirOrder)
{
    // Each town holds 10. The refused 41 must take nothing, or the later figures would be lower.
    // Of the 14, town 0 gives its 10 and town 1 gives 4, which leaves it 6.
    for (auto& [id, town] : Player().MapDatas)
        town.plant.storeTotel = 10;
    EXPECT_FALSE(Documents::Pay(eToolType::commodity, 41));
    EXPECT_TRUE(Documents::Pay(eToolType::commodity, 14));
    EXPECT_EQ(GetMapdataById(0)->plant.storeTotel, 0);
    EXPECT_EQ(GetMapdataById(1)->plant.storeTotel, 6);
    EXPECT_EQ(GetMapdataById(2)->plant.storeTotel, 10);
}

} // namespace
} // namespace Pelcro

/*
 * Tries the hiring, posting, training, resting and exchange of managers, partly by direct calls
 * and partly by taps on the panels. SetUp opens the game, and each test then grants the managers,
 * stars, gold or diamonds it needs. The rule that many checks come back to is the pairing: a
 * manager has at most one shop, a shop at most one manager, and both sides must agree after each
 * change. Panels are opened through the helpers or UIMgr before their buttons can be tapped.
 */
#include "ads/store/Panel_DiamondConfirm.h"
#include "data/Staffing.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "foundation/ActionExtension.h"
#include "panels/shop/Panel_Shop.h"
#include "playtest/Objects.h"
#include "shops/StorageData.h"
#include "staff/StaffTest.h"
#include "staff/managers/Panel_JobsNpc_l.h"
#include "staff/managers/Panel_ReplaceNpc_l.h"
#include "staff/managers/Panel_ShopNpcShow.h"
#include "staff/managers/Panel_StudyNpc_l.h"
#include "staff/managers/Training.h"
#include "town/CDMgr.h"
#include "town/rules/ManagerRules.h"

namespace Pelcro {
namespace {

using playtest::FindObject;

constexpr int kStoreKeeper = 1;

class Managers : public StaffTest {
protected:
    void SetUp() override { Open(); }

    static void OpenHiring(int shop)
    {
        APPStaticFunction::IsJobDiamond(0);
        UIMgr::ShowPanel<Panel_JobsNpc_l>()->AddShop(shop, StaffOpener::ShopPanel);
    }

    static void OpenTraining(int id) { UIMgr::ShowPanel<Panel_StudyNpc_l>()->StudyNpcId(id); }
};

TEST_F(Managers, ShopsAndManagersStayPaired)
{
    const ManagerData& first = Employ(3, 0);
    const ManagerData& second = Employ(5, 0);
    // Sending manager 5 to the same shop pushes manager 3 out, and the record of manager 3 must
    // show it too.
    EXPECT_FALSE(first.RunsShop());
    EXPECT_EQ(ManagerOf(0), 5);

    // A move has to empty the old post as well as fill the new one.
    DataMgr::SetManager(kFarShop, 5, false);
    EXPECT_EQ(ManagerOf(0), kNoId);
    EXPECT_EQ(ManagerOf(kFarShop), 5);

    DataMgr::SetManager(kFarShop, 3, true);
    EXPECT_EQ(ManagerOf(kFarShop), 5) << "cancelling an idle manager does nothing";
    DataMgr::SetManager(kFarShop, 5, true);
    EXPECT_FALSE(second.RunsShop());
    EXPECT_EQ(ManagerOf(kFarShop), kNoId);
    // Two hires into a shop and one move make three; cancelling a post adds nothing.
    EXPECT_EQ(Player().ManagerInTimes, 3);
}

TEST_F(Managers, PartingOrSendingNowhereTakesAManagerOffOnlyItsOwnShop)
{
    const ManagerData& far = Employ(3, kFarShop);
    const ManagerData& near = Employ(5, 0);
    const int assignments = Player().ManagerInTimes;

    // Manager 3 works in the far shop, so taking that manager off shop 0 must disturb neither
    // post.
    DataMgr::SetManager(0, 3, true);
    EXPECT_EQ(far.m_CurrentShop, kFarShop);
    EXPECT_EQ(ManagerOf(0), 5);

    // With no shop given, the last argument makes no difference: both calls end the manager's
    // present post, and neither counts as an assignment.
    DataMgr::SetManager(kNoId, 3, false);
    DataMgr::SetManager(kNoId, 5, true);
    EXPECT_FALSE(far.RunsShop() || near.RunsShop());
    EXPECT_EQ(ManagerOf(kFarShop), kNoId);
    EXPECT_EQ(ManagerOf(0), kNoId);
    EXPECT_EQ(Player().ManagerInTimes, assignments);
}

TEST_F(Managers, ActivitySlotsAskForStarsAndUnclaimedRewardsOutliveTheDay)
{
    Employ(0).m_IsStudyNum = 2;
    Employ(1).m_IsStudyNum = 3;
    DataMgr& hub = Hub();
    // Slot 0 asks for three stars and slot 1 for none. Manager 0 has two, so only slot 1 is open
    // to that manager, while manager 1 has just enough for slot 0.
    hub.m_ManagerTempDic = {{0, {.m_Rank = 3}}, {1, {.m_Rank = 0}}};
    EXPECT_FALSE(hub.SetManagerTempDic(0, 0));
    EXPECT_EQ(hub.GetManagerFreeIndexFormTempDic(0), 1);
    EXPECT_TRUE(hub.SetManagerTempDic(0, 1));
    EXPECT_FALSE(hub.IsManagerListFull());
    EXPECT_TRUE(hub.SetManagerTempDic(1, 0));

    Player().Prosperity = 2;
    CurrentTown().ActivitysCreated = false;
    DataMgr::CreatActivity();
    auto& activities = CurrentTown().Activitys;
    const int daily = activities.Count();
    hub.ActivityStart(daily - 1);
    // The ranks of the two managers placed above add up: 2 + 3 = 5.
    EXPECT_EQ(DataMgr::GetManagerAcitivityDicTotalRank(daily - 1), 5);

    const auto done = activities.At(daily - 1);
    done->m_Status = ActivityStatus::Done;
    // While ActivitysCreated is set, a further call adds nothing. Clearing it stands for a new
    // day, which brings a fresh set and keeps the finished activity in front, hence one more than
    // daily.
    DataMgr::CreatActivity();
    EXPECT_EQ(activities.Count(), daily);
    CurrentTown().ActivitysCreated = false;
    DataMgr::CreatActivity();
    EXPECT_EQ(activities.Count(), daily + 1);
    EXPECT_EQ(activities.At(0), done);
}

TEST_F(Managers, ARefreshIsFreeThenPaidThenHeldBackThenFreeAgain)
{
    // Waits until the cards have been dealt, then tells by the first candidate which pool the
    // refresh drew from.
    const auto refresh = [this] {
        game->Tap("Panel_JobsNpc_l/Advanced_Btn");
        game->Wait(2);
        return GetManagerData(Player().JobTimeNpcId[0])->Row().refreshType;
    };
    OpenHiring(0);
    EXPECT_EQ(refresh(), HiringPool::Common);
    EXPECT_EQ(Player().Diamond, 1000);
    EXPECT_EQ(refresh(), HiringPool::Advanced);
    const int64_t afterPaying = Player().Diamond;
    EXPECT_EQ(afterPaying, 1000 - Constants().jobsExpDiamond);

    // Cuts the wait for the next free refresh to 3 seconds. The button is held back until then,
    // and the wait of 4 takes the test past the end.
    CDMgr::GetTimesCD(TimerName::kCandidateRefresh)->m_CD = 3;
    EXPECT_FALSE(FindObject("Panel_JobsNpc_l/Advanced_Btn").Get<Button>()->IsUsable());
    game->Wait(4);
    EXPECT_EQ(refresh(), HiringPool::Common);
    EXPECT_EQ(Player().Diamond, afterPaying);
    // The free refresh starts the timer again; the 5 seconds leave room for the wait inside
    // refresh.
    EXPECT_GT(CDMgr::GetCDNum(TimerName::kCandidateRefresh), Constants().isJobTimeCD - 5);
}

TEST_F(Managers, ClosingInMidFlipHiresNobodyAndLeavesTheCardsUsable)
{
    OpenHiring(0);
    game->Tap("Panel_JobsNpc_l/Advanced_Btn");
    // Well within the 2 seconds that the test above allows for the cards, so the panel closes
    // while they are still turning.
    game->Wait(0.5);
    game->Tap("Panel_JobsNpc_l/Close_Btn");
    EXPECT_TRUE(UIMgr::UIOpened<Panel_Shop>());
    EXPECT_EQ(ManagerOf(0), kNoId);

    OpenHiring(0);
    const int id = Player().JobTimeNpcId[1];
    // Exactly the price, so a purse of 0 proves that the hire was charged once and in full.
    Player().Diamond = HirePrice(id);
    game->Tap(Format("Panel_JobsNpc_l/{0}/buyDiamond_But", id));
    game->Tap("Panel_GetManager/Close_Btn");
    EXPECT_EQ(Player().Diamond, 0);
    EXPECT_EQ(ManagerOf(0), id);
}

TEST_F(Managers, AHireThatIsTooDearLeadsToTheStoreOnceThatIsOpen)
{
    Player().Diamond = 0;
    OpenHiring(0);
    EXPECT_FALSE(FindObject("Panel_JobsNpc_l/1/buyDiamond_But").Get<Button>()->IsUsable());

    // Below this level a hire that is too dear has a dead button. From here on the button works,
    // but opens the store's panel and neither hires nor charges.
    Player().Level = Constants().iapStoreUnlockLevel;
    Player().Diamond = 1;
    game->Tap("Panel_JobsNpc_l/1/buyDiamond_But");
    EXPECT_TRUE(UIMgr::UIOpened<Panel_DiamondConfirm>());
    EXPECT_FALSE(GetManagerData(1)->m_Unlocked);
    EXPECT_EQ(Player().Diamond, 1);
}

TEST_F(Managers, TheLastCandidatesCannotBeRefreshed)
{
    // Enlists everyone but manager 2, who is then the only candidate, so a refresh would have
    // nobody else to offer.
    for (const Direct_Property& row : Direct_Data::DirectDataArray)
        if (row.id != 2)
            EnlistManager(row.id);
    OpenHiring(0);
    EXPECT_FALSE(FindObject("Panel_JobsNpc_l/Advanced_Btn").IsActive());
    EXPECT_FALSE(Player().isJobAllNpc);
    game->Tap("Panel_JobsNpc_l/2/buyDiamond_But");
    EXPECT_TRUE(Player().isJobAllNpc);
}

TEST_F(Managers, TrainingChargesWhatItShowsAndOnlyForOwnManagers)
{
    const BigInt purse = CurrentTown().Gold;
    // Manager 20 is not employed yet, so the training is refused and no gold is taken.
    EXPECT_FALSE(TrainManager(*GetManagerData(20)));
    EXPECT_EQ(CurrentTown().Gold, purse);

    const ManagerData& manager = Employ(20);
    OpenTraining(20);
    const BigInt price = NextStarPrice(20);
    EXPECT_EQ(Words("Panel_StudyNpc_l/Diam_Text"), GetLongString(price));
    // With exactly the displayed price in the purse, a balance of 0 shows that the charge matches
    // the label.
    CurrentTown().Gold = price;
    UIMgr::GetUI<Panel_StudyNpc_l>()->OnStudyNpcButtonDiam();
    EXPECT_EQ(CurrentTown().Gold, 0);

    CurrentTown().Gold = purse;
    game->Step();
    game->Tap("Panel_StudyNpc_l/Study_Btn");
    // One star came from the direct call and one from the tap. The refused attempt adds neither a
    // star nor a count for the day.
    EXPECT_EQ(manager.m_IsStudyNum, manager.Row().star + 2);
    EXPECT_EQ(manager.m_NpcGold, std::numeric_limits<int>::max());
    EXPECT_EQ(Hub().GetTaskDayNumId(DailyCounter::kManagerTrained), 2);
}

TEST_F(Managers, TrainingStopsAnAttributeAtItsLimit)
{
    ManagerData& manager = Employ(20);
    // From the largest int any further gain would overflow, so a result above 0 shows that the sum
    // is held at a limit.
    for (Observable<int>* attribute :
         {&manager.cur_GoldBonus, &manager.curOnline, &manager.cur_Crit, &manager.curOffline})
        *attribute = std::numeric_limits<int>::max();
    ASSERT_TRUE(TrainManager(manager));
    for (const int attribute : {manager.GetGoldBonus(), manager.GetOnline(), manager.GetCrit(), manager.GetOffline()})
        EXPECT_GT(attribute, 0);
}

TEST_F(Managers, EveryManagerCanBeSentToRestAndACardFollowsOnlyItsOwn)
{
    // Manager 0 is tried as well, since 0 is a valid id here and must not be taken for nobody.
    for (const int id : {0, 1}) {
        Employ(id, id);
        OpenTraining(id);
        game->Step();
        game->Tap("Panel_StudyNpc_l/Rest_Btn");
        EXPECT_EQ(ManagerOf(id), kNoId);
    }
    // The panel still shows manager 1, so a star gained by manager 0 must not light up on it.
    TrainManager(*GetManagerData(0));
    EXPECT_FALSE(FindObject("Panel_StudyNpc_l/Star0").IsActive());
}

TEST_F(Managers, AStarBoughtFromTheListReachesTheShop)
{
    Employ(kStoreKeeper, 0);
    // Copied before the purchase. The shop keeps its storage as a value of its own, which has to
    // follow the new star without a change of post.
    const int room = FirstShop().m_StorageData->m_Storage;
    UIMgr::ShowPanel<Panel_ShopNpcShow>();
    game->Tap("Panel_ShopNpcShow/0_0/Replace_Btn");
    EXPECT_GT(FirstShop().m_StorageData->m_Storage, room);
}

TEST_F(Managers, NoPanelLeadsBackToAShopOfAnotherTown)
{
    Employ(0, kFarShop);
    const std::pair<const char*, Action> panels[] = {
        {"Panel_StudyNpc_l", [] { OpenTraining(0); }},
        {"Panel_JobsNpc_l", [] { OpenHiring(kFarShop); }},
        {"Panel_ReplaceNpc_l",
         [] { UIMgr::ShowPanel<Panel_ReplaceNpc_l>()->MyEeceiveNpcIdTop(0, kFarShop, StaffOpener::ShopPanel); }},
    };
    for (const auto& [name, open] : panels) {
        // Pretends that the shop's panel was open before. Closing must clear the flag without
        // opening that panel, as the far shop is not in this town.
        Hub().ShopPanelShowing = true;
        open();
        game->Tap(Format("{0}/Close_Btn", name));
        EXPECT_FALSE(UIMgr::UIOpened<Panel_Shop>()) << name;
        EXPECT_FALSE(Hub().ShopPanelShowing) << name;
    }
}

TEST_F(Managers, StandInsAreListedByStarsAndChangePlaces)
{
    Employ(0, 0);
    Employ(1, 1);
    Employ(2).m_IsStudyNum = 3;
    Employ(3).m_IsStudyNum = 5;
    Employ(4).m_IsStudyNum = 3;
    UIMgr::ShowPanel<Panel_ReplaceNpc_l>()->MyEeceiveNpcIdTop(0, 0, StaffOpener::ShopPanel);
    const SceneObject& idle = FindObject("Panel_ReplaceNpc_l/GroupType1_Obj");
    // Manager 3 leads with five stars; 2 and 4 both have three and follow in the order of their
    // ids.
    EXPECT_EQ(idle.Child(1).Name() + idle.Child(2).Name() + idle.Child(3).Name(), "324");

    // Manager 1 already runs a shop, so the two managers swap posts.
    ScrollAndTap("Panel_ReplaceNpc_l/GroupType2_Obj/1/Choose_Btn");
    EXPECT_EQ(ManagerOf(0), 1);
    EXPECT_EQ(ManagerOf(1), 0);
    // Manager 3 was idle, so nobody has a shop to give in return, and manager 1 joins the idle
    // list.
    ScrollAndTap("Panel_ReplaceNpc_l/GroupType1_Obj/3/Choose_Btn");
    EXPECT_EQ(ManagerOf(0), 3);
    EXPECT_TRUE(FindObject("Panel_ReplaceNpc_l/GroupType1_Obj/1").IsActive());
    EXPECT_EQ(Hub().GetTaskDayNumId(DailyCounter::kManagerReplaced), 2);
}

TEST_F(Managers, AStandInCanTakeAnEmptyPost)
{
    Employ(1, 1);
    // No manager is to be replaced here, so the panel shows the vacancy, and the shop that manager
    // 1 leaves stays empty.
    UIMgr::ShowPanel<Panel_ReplaceNpc_l>()->MyEeceiveNpcIdTop(kNoId, 0, StaffOpener::ShopPanel);
    EXPECT_TRUE(FindObject("Panel_ReplaceNpc_l/vacancy_Obj").IsActive());
    ScrollAndTap("Panel_ReplaceNpc_l/GroupType2_Obj/1/Choose_Btn");
    EXPECT_EQ(ManagerOf(0), 1);
    EXPECT_EQ(ManagerOf(1), kNoId);
    EXPECT_FALSE(FindObject("Panel_ReplaceNpc_l/vacancy_Obj").IsActive());
}

} // namespace
} // namespace Pelcro

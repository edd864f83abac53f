/*
 * Follows research from its start through its timer to the notice that grants the result. An item
 * is begun on the panel, ends by its timer or by payment, and takes effect when the player answers
 * Panel_ScienceTips. The tests also cover a restart of the game, two items ending together, and
 * offers that outlive their item. Points belong to a town, while the items are kept with the
 * player.
 */
#include "data/tables/OfferTables.h"
#include "engine/core/Format.h"
#include "engine/platform/Folders.h"
#include "playtest/Objects.h"
#include "staff/StaffTest.h"
#include "staff/research/Panel_ScienceTips.h"
#include "staff/research/Panel_Science_l.h"
#include "staff/research/ScienceBar.h"
#include "support/TempFolder.h"
#include "town/CDMgr.h"

namespace Pelcro {
namespace {

// Items of the real table.
constexpr int kSecondOfColumnOne = 3;
constexpr int kBringsTheOwl = 6;
constexpr int kCostsDiamonds = 11;
constexpr int kBringsTheDog = 13;

ScienceData& Item(int id)
{
    return Player().Sciences.At(id);
}

class ResearchTest : public StaffTest {
protected:
    void OpenPanel()
    {
        game->Tap("m_Goverment");
        game->Wait(0.5);
    }

    // The panel must be open already. Unlocking the item directly spares the test the items before
    // it, and the step lets the panel take this in before the taps.
    void Begin(int id)
    {
        Item(id).m_isUnlock = true;
        game->Step();
        ScrollAndTap(Format("Panel_Science_l/Tech{0}/IsTech_Obj", id));
        game->Tap("Panel_Science_l/ScienceTop_Btn");
    }

    // Asks to finish the first item at once, and leaves the offer showing until the item has ended anyway.
    void LetTheFirstItemEndUnderTheOfferToFinishIt()
    {
        OpenPanel();
        Begin(0);
        game->Tap("Panel_Science_l/GoOK_Btn");
        game->WaitUntil([] { return Item(0).m_IsCom.Get(); }, Research::Row(0).timeCD + 2);
    }
};

TEST_F(ResearchTest, EndsAcrossARestartAndOpensTheNextItem)
{
    const TempFolder folder;
    Folders::SetData(folder.Path());
    // Runs in the child process of ASSERT_EXIT. _Exit skips destructors and exit handlers, so
    // whatever the next game finds must have been written by the time Close returns.
    const auto beginAndQuit = [this] {
        Open();
        OpenPanel();
        Begin(0);
        game->Close();
        std::_Exit(0);
    };
    ASSERT_EXIT(beginAndQuit(), testing::ExitedWithCode(0), "");

    // The parent process starts its own game here, linked to the first one only by the files in
    // the shared folder.
    game.emplace(playtest::Options{.clock = "2027-01-04T09:00:50", .prepare = {}});
    PutCalendarAway();
    EXPECT_EQ(CurrentTown().ResearchPoints, 5000 - Research::Row(0).unlockLevel);
    game->WaitUntil(UIMgr::UIOpened<Panel_ScienceTips>, 3);
    EXPECT_GT(GetScienceTotalById(Research::Row(0).addType), 0);
    game->Tap("Panel_ScienceTips/see_Btn");
    // The next item opens when the notice is answered.
    EXPECT_TRUE(Item(kSecondOfColumnOne).m_isUnlock);
    EXPECT_EQ(Item(0).m_isTips, ResearchNotice::Acknowledged);
}

TEST_F(ResearchTest, TwoThatEndTogetherAreEachGrantedByTheirOwnNotice)
{
    Open();
    const int owl = Research::AwardedManager(kBringsTheOwl);
    const int dog = Research::AwardedManager(kBringsTheDog);
    // Hired before the research that awards the same manager, with stars that the award must not
    // reset.
    Employ(dog).m_IsStudyNum = 4;
    OpenPanel();
    for (const int id : {kBringsTheOwl, kBringsTheDog})
        Begin(id);
    game->Tap("Panel_Science_l/BtnClose_Btn");
    // Both timers end before the game runs on, so two notices are due at once.
    for (const int id : {kBringsTheOwl, kBringsTheDog})
        CDMgr::OnTimesCDZero(TimerName::Research(id));
    game->WaitUntil(UIMgr::UIOpened<Panel_ScienceTips>, 2);

    game->Tap("Panel_ScienceTips/see_Btn");
    EXPECT_TRUE(GetManagerData(owl)->m_Unlocked);
    // The first answer must grant the first item alone; the second keeps its award until its own
    // notice is answered.
    EXPECT_FALSE(Item(kBringsTheDog).m_isGetAward);
    EXPECT_EQ(UIMgr::GetUI<Panel_Science_l>()->scineceId, kBringsTheOwl);

    // The new manager's panel lies over the next notice and has to go first.
    game->Tap("Panel_GetManager/Close_Btn");
    game->Tap("Panel_ScienceTips/see_Btn");
    EXPECT_TRUE(Item(kBringsTheDog).m_isGetAward);
    EXPECT_EQ(GetManagerData(dog)->m_IsStudyNum, 4) << "an award takes no stars away";
}

TEST_F(ResearchTest, DiamondsStartAnItemAndFinishItAtAFixedPrice)
{
    Open();
    OpenPanel();
    const int price = Research::Row(kCostsDiamonds).unlockLevel;
    Player().Diamond = price;
    Begin(kCostsDiamonds);
    EXPECT_EQ(Words("Panel_Science_l/diamondCur_Text"), Format("[4] {0}", price));
    EXPECT_EQ(Player().Diamond, 0);

    // Sets the time left so that finishing costs 3 diamonds: at a rate of 0.5 per second that is 6
    // seconds.
    CDMgr::GetTimesCD(TimerName::Research(kCostsDiamonds))->m_CD = 3 / Constants().diamondSciTime;
    Player().Diamond = 3;
    game->Tap("Panel_Science_l/GoOK_Btn");
    // The timer changes while the offer is showing, yet the confirmation must still take the 3
    // diamonds.
    CDMgr::OnCDReduce(TimerName::Research(kCostsDiamonds), 100.0f);
    game->Tap("Panel_SciGoOk/Confirm_Btn");
    EXPECT_EQ(Player().Diamond, 0);
    game->Wait(1.1);
    EXPECT_TRUE(Item(kCostsDiamonds).m_IsCom);
}

TEST_F(ResearchTest, NothingIsChargedForFinishingWhatHasJustEnded)
{
    Open();
    // The offer is now out of date, so confirming it must take no diamonds and lead to the notice.
    LetTheFirstItemEndUnderTheOfferToFinishIt();
    const int64_t diamonds = Player().Diamond;
    game->Tap("Panel_SciGoOk/Confirm_Btn");
    EXPECT_EQ(Player().Diamond, diamonds);
    EXPECT_TRUE(UIMgr::UIOpened<Panel_ScienceTips>());
}

TEST_F(ResearchTest, ThePerkIsNotSpentOnWhatHasJustEnded)
{
    Open();
    const std::string cooldown = TimerName::AdFreePerk(Perk::kFinishResearch);
    Player().AdsFree = true;
    // Makes the perk ready for use, so a cooldown found running at the end could only come from
    // spending it.
    CDMgr::OnTimesCDZero(cooldown);
    LetTheFirstItemEndUnderTheOfferToFinishIt();
    game->Tap("Panel_SciGoOk/AdsFreeWatchVideo_Btn");
    EXPECT_FALSE(CDMgr::IsRunning(cooldown));
    EXPECT_TRUE(UIMgr::UIOpened<Panel_ScienceTips>());
}

TEST_F(ResearchTest, ThePanelAndTheMarkFollowOnlyThePresentTown)
{
    Open();
    EXPECT_TRUE(ScienceBar::ScienceBarTips->isTipsAnim);
    OpenPanel();
    game->Tap("Panel_Science_l/BtnClose_Btn");
    // The mark was lit in the first town. Seven points in this one must put it out.
    GoTo(1);
    CurrentTown().ResearchPoints = 7;
    game->Wait(3);
    EXPECT_FALSE(ScienceBar::ScienceBarTips->isTipsAnim);

    UIMgr::ShowPanel<Panel_Science_l>();
    // Changes the other town while this town's panel is open; the label must stay at 7.
    GetMapdataById(0)->ResearchPoints = 99;
    EXPECT_EQ(Words("Panel_Science_l/Kjd_Text"), "7");
}

} // namespace
} // namespace Pelcro

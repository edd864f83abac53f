/*
 * Checks that gold, diamonds and experience reach the right owner once, whatever interrupts them
 * on the way. Rewards given through UI_AnimCompletion, IsAwardShow or Panel_Offline are credited
 * some time after they are given, so the tests note the totals first, let game time pass and
 * compare. Taking the focus away stands for leaving the game: what is still outstanding is settled
 * and saved, and the tests read the save file back. Further tests follow the level-up popups,
 * which wait for open panels and flights, and the report at the end of a day.
 */
#include "panels/HudTest.h"

#include "data/save/SaveMgr.h"
#include "data/tables/OfferTables.h"
#include "engine/platform/Clock.h"
#include "engine/platform/services/SponsorNetwork.h"
#include "foundation/ActionExtension.h"
#include "foundation/Scaling.h"
#include "foundation/SerializHelp.h"
#include "panels/rewards/IsAwardShow.h"
#include "panels/rewards/Panel_EndOfDay.h"
#include "panels/rewards/Panel_GameTips_l.h"
#include "panels/rewards/Panel_Offline.h"
#include "panels/rewards/UI_AnimCompletion.h"

namespace Pelcro {
namespace {

using DayReport = HudTest;

// The row of a level holds what it takes to leave that level: ExpOf(1) leads from 1 to 2, and
// ExpOf(1) + ExpOf(2) from 1 to 3.
int ExpOf(int level)
{
    return Level_Data::GetLevel_DataByID(level)->exp;
}

// Drives the level-up popup for the tests below. The level itself rises at once while its popup
// comes later, so both helpers let game time pass before they look.
class LevelUp : public HudTest {
protected:
    // Gains the experience of one level, and says whether the popup of level 2 came.
    bool ShowsTheFirstLevelUp()
    {
        // This amount is right for a player at level 1 with no experience yet; a later level would
        // need its own row.
        Hub().GainExp(static_cast<float>(ExpOf(1)));
        game->Wait(0.5);
        return UIMgr::UIOpened<Panel_GameTips_l>();
    }

    // Takes each level-up popup as it comes, the gold once, and answers the levels that they showed.
    std::vector<int> TakeLevelUps()
    {
        std::vector<int> levels;
        // Polls in tenths of a second and gives up after about eight seconds without a popup to
        // take. Each popup taken sets the count back to 0, so a long chain is not cut short.
        for (double waited = 0; waited < 8; waited += 0.1) {
            game->Wait(0.1);
            // An open popup whose button does not show yet is left for a later round, since it
            // cannot be tapped away.
            if (!UIMgr::UIOpened<Panel_GameTips_l>() || !Shows("Panel_GameTips_l/ConfirmClose_Btn"))
                continue;
            // The level is read before the tap puts the popup away. Repeats are kept, so a level
            // shown twice comes out as {2, 2} and fails the comparison.
            levels.push_back(std::stoi(Label("Panel_GameTips_l/LevelNow_Text")));
            game->Tap("Panel_GameTips_l/ConfirmClose_Btn");
            waited = 0;
        }
        return levels;
    }
};

// The minute bonus is asked for at the time of the call, so the sum matches what was paid just as
// long as the bonus has not changed in between.
BigInt GoldOfLevels(std::initializer_list<int> levels)
{
    BigInt gold = 0;
    for (const int level : levels)
        gold += BigMultiply(GetMinuteBonus(), Level_Data::GetLevel_DataByID(level)->gold);
    return gold;
}

float ExperienceOffered()
{
    // The first character is the plus sign, so "+12" gives 12. The offer must be on show, as its
    // label is what is read.
    return std::stof(playtest::LabelText("Panel_Offline/RewardExp_Text").substr(1));
}

// Has the town take 7000 gold a minute, and gives what ten minutes away then earn, before the shop bonus.
BigInt EarningsOfTenMinutesAway()
{
    // The entry of 7000 is expected to count as 1000 a minute here. With an offlineRatio of 0.5
    // the ten minutes give 1000 * 5 = 5000. The ratio is that of the player's present level, so a
    // level change afterwards makes the answer stale.
    CurrentTown().EarnPerMinutes = {7000};
    return BigMultiply(1000, 10 * PlayerLevelRow().offlineRatio);
}

class Rewards : public HudTest {
protected:
    // A level of the second town, whose experience no few absences reach: no level-up comes between the offers. The
    // first town has no more levels to give.
    void SetLevelOutOfReachOfAbsences()
    {
        const int level = Map_Data::GetMap_DataByIndex(1)->maxLevel - 1;
        // A failed ASSERT leaves this helper but not the test that called it, which would then go
        // on at its old level.
        ASSERT_GT(ExpOf(level), 200);
        SetLevel(level);
    }

    // What an hour away is worth in experience in the current town.
    float ExperienceOfAnHourHere()
    {
        // Whatever is open or waiting is put away first, since an open panel would hold the offer
        // back.
        ClearScreen();
        Panel_Offline::Offer(1000, 3600);
        EXPECT_TRUE(UIMgr::UIOpened<Panel_Offline>());
        const float offered = ExperienceOffered();
        game->Tap("Panel_Offline/Close_Btn");
        // The measured offer is really collected, so the player's experience grows with each call.
        // The wait lets it land before the caller measures again.
        game->Wait(6);
        return offered;
    }
};

TEST_F(Rewards, QueuedOnesAreEachCreditedOnceBeforeTheirActions)
{
    // 10^25 is beyond a 64-bit integer, so the amount survives only if it stays a BigInt all the
    // way.
    const BigInt fortune = BigInt::Pow(10, 25);
    const BigInt gold = CurrentTown().Gold;
    const int64_t diamonds = Player().Diamond;
    const int points = CurrentTown().ResearchPoints;
    std::string log;
    // Each action looks at the total at the moment it runs: a letter means that the reward was
    // already credited, a question mark that it was not. The finished string shows the order as
    // well.
    UI_AnimCompletion::Give({fortune, ExpType::gold, [&] { log += CurrentTown().Gold == gold + fortune ? "G" : "?"; }});
    UI_AnimCompletion::Give({5, ExpType::diamond, [&] { log += Player().Diamond == diamonds + 5 ? "D" : "?"; }});
    UI_AnimCompletion::Give({3, ExpType::exp, [&] { log += Player().Smile == 3 ? "E" : "?"; }});
    UI_AnimCompletion::Give(
        {7, ExpType::science, [&] { log += CurrentTown().ResearchPoints == points + 7 ? "R" : "?"; }});
    game->Wait(1);
    // One second in, the first reward is still under way, and the purse must not have changed.
    EXPECT_EQ(CurrentTown().Gold, gold);

    game->Wait(12);
    EXPECT_EQ(log, "GDER");
    EXPECT_EQ(CurrentTown().Gold, gold + fortune);
    EXPECT_FALSE(UIMgr::UIOpened<UI_AnimCompletion>());
    EXPECT_FALSE(Shows("Panel_Status/bk_BG"));
}

TEST_F(Rewards, ThoseInFlightStayWithTheTownThatIsLeft)
{
    const BigInt first = CurrentTown().Gold;
    const BigInt second = GetMapdataById(1)->Gold;
    UI_AnimCompletion::Give({100, ExpType::gold});
    UI_AnimCompletion::Give({20, ExpType::gold});
    UIMgr::ShowPanel<IsAwardShow>()->MySHow(ExpType::gold, 3);
    GoToTown(1);

    UI_AnimCompletion::Give({1, ExpType::gold});
    game->Wait(6);
    // 100 and 20 from the flights and 3 from the popup make 123, owed to the town where they were
    // given. The 1 given after the change belongs to the second town.
    EXPECT_EQ(GetMapdataById(0)->Gold, first + 123);
    EXPECT_EQ(CurrentTown().Gold, second + 1);
}

TEST_F(Rewards, ThoseInFlightAreInTheSaveWhenTheGameIsLeft)
{
    const int64_t diamonds = Player().Diamond;
    // The action of the first reward gives a second one. Leaving must therefore settle what the
    // settling itself brings, 5 + 2 = 7, before the save is written.
    UI_AnimCompletion::Give({5, ExpType::diamond, [] { UI_AnimCompletion::Give({2, ExpType::diamond}); }});
    World::SetFocus(false);
    EXPECT_EQ(SerializHelp::DeserializeFileToObj<PlayerData>(FilePath_PlayerData::PlayerDataFilePath())->Diamond,
              diamonds + 7);

    World::SetFocus(true);
    game->Wait(6);
    // Coming back must not let the settled flights land a second time.
    EXPECT_EQ(Player().Diamond, diamonds + 7);
}

TEST_F(Rewards, ThePopupCreditsEveryCallEvenWhenItIsClosedEarly)
{
    const BigInt gold = CurrentTown().Gold;
    const int64_t diamonds = Player().Diamond;
    const auto popup = UIMgr::ShowPanel<IsAwardShow>();
    // Five thousand million does not fit into 32 bits, so a narrowing on the way would show in the
    // total.
    popup->MySHow(ExpType::gold, BigInt(5'000'000'000));
    popup->MySHow(ExpType::diamond, 4);
    game->Tap("IsAwardShow/Dismiss_Btn");
    EXPECT_FALSE(popup->IsActive());
    game->Wait(3);
    EXPECT_EQ(CurrentTown().Gold, gold + 5'000'000'000);
    EXPECT_EQ(Player().Diamond, diamonds + 4);
}

TEST_F(Rewards, TwoAbsencesBehindAnOpenPanelArePaidTogether)
{
    const BigInt gold = CurrentTown().Gold;
    const BigInt each = EarningsOfTenMinutesAway();
    // The open settings panel keeps the offers waiting, so the second absence begins while the
    // first is still uncollected.
    game->Tap("Panel_Menu/Setting_Btn");
    game->Away(600);
    game->Away(600);
    game->Tap("Panel_Setting/Close_Btn");
    ASSERT_TRUE(Hub().OfflinePanelShowing);

    // The first was paid when the game was left the second time, the second is offered for its own ten minutes.
    const float offered = ExperienceOffered();
    EXPECT_GT(offered, 1);
    EXPECT_EQ(Player().Smile, offered);
    game->Tap("Panel_Offline/Close_Btn");
    // The gold of the offer lands before its experience: two seconds are enough for the gold, and
    // the experience needs the further four below.
    game->Wait(2);
    EXPECT_EQ(CurrentTown().Gold, gold + each * 2);
    EXPECT_EQ(Player().Smile, offered);
    game->Wait(4);
    EXPECT_EQ(Player().Smile, offered * 2);
}

TEST_F(Rewards, AReadyPerkTriplesOfflineGoldWithoutAVideo)
{
    const std::string timer = TimerName::AdFreePerk(Perk::kOfflineEarnings);
    Player().AdsFree = true;
    // Ending the perk's timer makes the perk ready to use.
    CDMgr::OnTimesCDZero(timer);
    const BigInt gold = CurrentTown().Gold;
    Panel_Offline::Offer(1000, 0);
    EXPECT_FALSE(Shows("Panel_Offline/Close_Btn"));
    game->Tap("Panel_Offline/WatchVideo_Btn");
    game->Wait(6);
    EXPECT_EQ(CurrentTown().Gold, gold + 3000);
    // Using the perk starts its timer again, which is why the next offer has its ordinary close
    // button back.
    EXPECT_TRUE(CDMgr::IsRunning(timer));

    Panel_Offline::Offer(1000, 0);
    EXPECT_TRUE(Shows("Panel_Offline/Close_Btn"));
}

TEST_F(Rewards, AnAbsenceStampedAheadOfAClockThatWentBackOffersNothing)
{
    CurrentTown().EarnPerMinutes = {7000};
    // With the stamp a year ahead the time away comes out negative, and that must count as no
    // absence at all.
    Player().PlayerOfflineTime = GameTimeStamp().AddDays(365);
    SaveMgr::OnHandleOffLineTime();
    game->Wait(1);
    EXPECT_FALSE(UIMgr::UIOpened<Panel_Offline>());
}

TEST_F(Rewards, OfflineEarningsWaitingAtATownChangeAreOfferedInTheNextAndPaidToTheFirst)
{
    const BigInt first = CurrentTown().Gold;
    const BigInt each = EarningsOfTenMinutesAway();
    // The open map panel holds the offer back, so it is still waiting when the town changes.
    game->Tap("Panel_Menu/Map_Btn");
    game->Away(600);
    GoTo(1);
    // Noted after the arrival but before the offer is collected, so gold paid to the wrong town
    // would show as a difference.
    const BigInt second = CurrentTown().Gold;
    ASSERT_TRUE(UIMgr::UIOpened<Panel_Offline>());
    EXPECT_EQ(Label("Panel_Offline/Reward_Text"), "+" + GetLongString(each));
    const float offered = ExperienceOffered();
    EXPECT_GT(offered, 1);

    game->Tap("Panel_Offline/Close_Btn");
    game->Wait(6);
    EXPECT_EQ(GetMapdataById(0)->Gold, first + each);
    EXPECT_EQ(CurrentTown().Gold, second);
    EXPECT_EQ(Player().Smile, offered);
}

// The crowds of the town that earned it set its experience, not those of the town where it is offered.
TEST_F(Rewards, OfflineExperienceKeptAtATownChangeIsReckonedFromTheTownThatEarnedIt)
{
    SetLevelOutOfReachOfAbsences();
    GetMapdataById(0)->TrainLevel = 3;
    // Called for the income that it sets; the ten-minute amount it returns is not needed, as the
    // absence here lasts an hour.
    EarningsOfTenMinutesAway();
    game->Tap("Panel_Menu/Map_Btn");
    game->Away(3600);
    GoTo(1);
    ASSERT_TRUE(UIMgr::UIOpened<Panel_Offline>());
    const float kept = ExperienceOffered();
    game->Tap("Panel_Offline/Close_Btn");
    game->Wait(6);
    // The two towns must differ for the same hour, or the equality after the return would prove
    // nothing about which town was used.
    EXPECT_NE(ExperienceOfAnHourHere(), kept);

    GoToTown(0);
    EXPECT_EQ(ExperienceOfAnHourHere(), kept);
}

// As after a trip to another town and back: an offer kept by the town that earned it meets a new one of that town.
// Each brings its own experience.
TEST_F(Rewards, AKeptOfferThatJoinsANewOneCountsItsExperienceOnce)
{
    SetLevelOutOfReachOfAbsences();
    const float each = ExperienceOfAnHourHere();
    ClearScreen();
    game->Tap("Panel_Menu/Setting_Btn");
    Panel_Offline::Offer(1000, 3600);
    Panel_Offline::KeepForNextTown();
    Panel_Offline::OfferKept();
    Panel_Offline::Offer(1000, 3600);
    game->Tap("Panel_Setting/Close_Btn");
    ASSERT_TRUE(UIMgr::UIOpened<Panel_Offline>());
    // Two offers of an hour each make two shares. Three would mean that the kept one was counted
    // again when it joined the new one.
    EXPECT_EQ(ExperienceOffered(), each * 2);
}

// Between two towns there is no hub, but what the first earned is paid all the same.
TEST_F(Rewards, OfflineEarningsKeptAtATownChangeArePaidWholeWhenTheGameIsLeftOnTheWay)
{
    const BigInt first = CurrentTown().Gold;
    const float smile = Player().Smile;
    const BigInt each = EarningsOfTenMinutesAway();
    game->Tap("Panel_Menu/Map_Btn");
    game->Away(600);
    GameMgr::ChangeMap(GetMapIndexById(1));
    game->Step();
    // One step after the change the old hub is gone and the new one is not there yet, which is the
    // gap that this test needs.
    ASSERT_FALSE(GameMgr::GetCurrentDataMgr());

    World::SetFocus(false);
    const auto saved = SerializHelp::DeserializeFileToObj<PlayerData>(FilePath_PlayerData::PlayerDataFilePath());
    EXPECT_EQ(saved->MapDatas.At(0).Gold, first + each);
    EXPECT_GT(saved->Smile, smile + 1);
    World::SetFocus(true);
}

// The player comes back while the next town loads, and quits before it has: the absence is offered all the same.
TEST_F(Rewards, AnAbsenceLeftOpenBetweenTwoTownsOutlivesAQuit)
{
    GetMapdataById(1)->EarnPerMinutes = {7000};
    GameMgr::ChangeMap(GetMapIndexById(1));
    game->Step();
    // Taken before the focus goes, so it is the moment at which the absence begins.
    const DateTime left = GameTimeStamp();
    World::SetFocus(false);
    game->Clocks().Advance(TimeSpan::FromHours(2));
    World::SetFocus(true);
    ASSERT_FALSE(GameMgr::GetCurrentDataMgr());

    World::SetFocus(false);
    const auto saved = SerializHelp::DeserializeFileToObj<PlayerData>(FilePath_PlayerData::PlayerDataFilePath());
    // Leaving again before the town is there must not move the stamp to now, or the two hours
    // already spent away would be lost.
    EXPECT_EQ(saved->PlayerOfflineTime, left);
    World::SetFocus(true);
    game->WaitUntil([] { return static_cast<bool>(GameMgr::GetCurrentDataMgr()); }, 5);
    PutCalendarAway();
    ASSERT_TRUE(UIMgr::UIOpened<Panel_Offline>());
    const Level_Property& level = PlayerLevelRow();
    // Two hours are 7200 seconds, cut to the level's offlineTime, turned into minutes and scaled
    // by the ratio. With a limit of 3600 and a ratio of 0.5 that is 60 * 0.5 = 30 minutes, or
    // 30000 gold.
    EXPECT_EQ(Label("Panel_Offline/Reward_Text"),
              "+" + GetLongString(BigMultiply(1000, std::min(7200, level.offlineTime) / 60.0f * level.offlineRatio)));
}

TEST_F(Rewards, OfflineEarningsNotYetCollectedAreInTheSaveWhenTheGameIsLeft)
{
    const BigInt each = EarningsOfTenMinutesAway();
    // The first pass leaves with the offer on the screen, the second with the offer still waiting
    // behind the settings panel. The totals are noted anew in each pass, because the first one
    // raises them.
    for (const bool onShow : {true, false}) {
        const BigInt gold = CurrentTown().Gold;
        const float smile = Player().Smile;
        if (!onShow)
            game->Tap("Panel_Menu/Setting_Btn");
        game->Away(600);
        ASSERT_EQ(UIMgr::UIOpened<Panel_Offline>(), onShow);
        const float offered = onShow ? ExperienceOffered() : 0;

        World::SetFocus(false);
        const auto saved = SerializHelp::DeserializeFileToObj<PlayerData>(FilePath_PlayerData::PlayerDataFilePath());
        EXPECT_EQ(saved->MapDatas.At(0).Gold, gold + each);
        // A waiting offer has no label to read its experience from, so that pass can only ask that
        // the experience grew.
        EXPECT_GT(saved->Smile, smile);
        if (onShow) {
            EXPECT_EQ(saved->Smile, smile + offered);
        }

        World::SetFocus(true);
        ClearScreen();
        game->Wait(6);
        EXPECT_EQ(CurrentTown().Gold, gold + each);
        // What the save counted must not be credited again once the player is back and the time
        // for the flights has passed.
        EXPECT_EQ(Player().Smile, saved->Smile);
    }
}

TEST_F(Rewards, OfflineExperienceIsReckonedFromTheAbsenceWhateverShowsFirst)
{
    for (const int away : {1800, 24 * 3600}) {
        std::vector<std::string> offered;
        for (const bool calendarFirst : {true, false}) {
            CurrentTown().EarnPerMinutes = {7000};
            // In one pass the calendar is already open when the player leaves, in the other it is
            // not. The offer must read the same either way.
            if (calendarFirst)
                UIMgr::ShowPanel<Panel_SignIn>(UIMgr::OverHud());
            game->Away(away);
            PutCalendarAway();
            ASSERT_TRUE(UIMgr::UIOpened<Panel_Offline>());
            offered.push_back(Label("Panel_Offline/RewardExp_Text"));
            game->Tap("Panel_Offline/Close_Btn");
            game->Wait(6);
            ClearScreen();
        }
        EXPECT_EQ(offered[0], offered[1]) << away;
        EXPECT_NE(offered[0], "+1") << away;
    }
}

TEST_F(Rewards, AWaitingLevelUpShowsOnlyOnceTheLastFlightHasLanded)
{
    Panel_Offline::Offer(1000, 1800);
    // Exactly the experience of the current level, so the next level is reached with nothing left
    // over.
    Hub().GainExp(static_cast<float>(PlayerLevelRow().exp));
    game->Wait(0.1);
    ASSERT_EQ(Player().Level, 2);
    const float offered = ExperienceOffered();

    game->Tap("Panel_Offline/Close_Btn");
    // Two seconds in, the experience is still on its way, so the popup has to go on waiting.
    game->Wait(2);
    EXPECT_FALSE(UIMgr::UIOpened<Panel_GameTips_l>());
    game->Wait(4);
    EXPECT_TRUE(UIMgr::UIOpened<Panel_GameTips_l>());
    EXPECT_EQ(Player().Smile, offered);
}

// A lone experience flight lets touches through early, but not the popup that waits.
TEST_F(Rewards, PromisedExperienceArrivesWhateverOpensMeanwhile)
{
    game->Tap("Panel_Menu/Setting_Btn");
    Hub().GainExp(static_cast<float>(PlayerLevelRow().exp));
    UI_AnimCompletion::Give({3, ExpType::exp});
    game->Wait(1);
    game->Tap("Panel_Setting/Close_Btn");
    game->Wait(0.5);
    EXPECT_FALSE(UIMgr::UIOpened<Panel_GameTips_l>());
    game->Wait(3);
    ASSERT_TRUE(UIMgr::UIOpened<Panel_GameTips_l>());
    // The gain used up the level exactly, so the 3 that were promised are the whole remainder.
    EXPECT_EQ(Player().Smile, 3);

    // A customer's experience is still held off while the popup shows.
    UI_AnimCompletion::Give({4, ExpType::exp});
    Hub().GainExp(1);
    game->Wait(4);
    // 3 + 4 = 7: the promised experience is counted and the customer's 1 is not, which would have
    // made it 8.
    EXPECT_EQ(Player().Smile, 7);
}

// Each level reached has its popup and its gold, in turn, and experience gained while one shows is still held off.
TEST_F(LevelUp, SeveralLevelsAtOnceAreEachShownAndPaidOnce)
{
    const BigInt gold = CurrentTown().Gold;
    game->Tap("Panel_Menu/Setting_Btn");
    // Two full rows and 2 more: the level goes from 1 to 3, and the 2 are left over.
    Hub().GainExp(static_cast<float>(ExpOf(1) + ExpOf(2) + 2));
    EXPECT_EQ(Player().Level, 3);
    game->Tap("Panel_Setting/Close_Btn");

    game->WaitUntil([] { return Shows("Panel_GameTips_l/ConfirmClose_Btn"); }, 8);
    // The label tells whether gold is still owed: it reads "Collect" here, and "OK" when leaving
    // the game has already paid it.
    EXPECT_EQ(Label("Panel_GameTips_l/ConfirmClose_Text"), "Collect");
    EXPECT_EQ(TakeLevelUps(), (std::vector<int>{2, 3}));
    EXPECT_FALSE(Hub().GameTipsPanelShowing);
    EXPECT_EQ(Player().Smile, 2);
    EXPECT_EQ(CurrentTown().Gold, gold + GoldOfLevels({2, 3}));
}

// Promised experience passes the popup's pause, and the level that it brings follows the popup on show.
TEST_F(LevelUp, ALevelReachedWhileThePopupShowsFollowsIt)
{
    const BigInt gold = CurrentTown().Gold;
    ASSERT_TRUE(ShowsTheFirstLevelUp());
    UI_AnimCompletion::Give({ExpOf(2), ExpType::exp});
    game->Wait(4);
    EXPECT_EQ(Player().Level, 3);

    EXPECT_EQ(TakeLevelUps(), (std::vector<int>{2, 3}));
    EXPECT_EQ(CurrentTown().Gold, gold + GoldOfLevels({2, 3}));
}

// Leaving pays the gold of every level owed before the save, those that the leaving brings too; coming back shows them
// all, with nothing more to take.
TEST_F(LevelUp, LevelsOwedWhenTheGameIsLeftArePaidInItsSaveAndShownOnReturn)
{
    const BigInt gold = CurrentTown().Gold;
    const BigInt offline = EarningsOfTenMinutesAway();
    ASSERT_TRUE(ShowsTheFirstLevelUp());
    // One short of the next level, so the experience of the offline offer that is settled on
    // leaving tips the player over to level 3.
    Player().Smile = static_cast<float>(ExpOf(2) - 1);
    Panel_Offline::Offer(offline, 600);

    World::SetFocus(false);
    EXPECT_EQ(Player().Level, 3);
    const BigInt owed = GoldOfLevels({2, 3});
    const auto saved = SerializHelp::DeserializeFileToObj<PlayerData>(FilePath_PlayerData::PlayerDataFilePath());
    EXPECT_EQ(saved->MapDatas.At(0).Gold, gold + offline + owed);

    World::SetFocus(true);
    // Their gold is counted already, and there is nothing to collect.
    game->WaitUntil([] { return Shows("Panel_GameTips_l/ConfirmClose_Btn"); }, 8);
    EXPECT_EQ(Label("Panel_GameTips_l/ConfirmClose_Text"), "OK");
    EXPECT_EQ(TakeLevelUps(), (std::vector<int>{2, 3}));
    EXPECT_EQ(CurrentTown().Gold, gold + offline + owed);
}

// A popup that a town change puts away, and a level that the change itself brings, are shown in the next town.
TEST_F(LevelUp, LevelsOwedAtATownChangeAreShownAndPaidInTheNext)
{
    const BigInt first = CurrentTown().Gold;
    ASSERT_TRUE(ShowsTheFirstLevelUp());
    UI_AnimCompletion::Give({ExpOf(2), ExpType::exp});
    // GoTo is used rather than GoToTown, whose clearing of the screen would throw away the very
    // popups that are awaited.
    GoTo(1);
    EXPECT_EQ(Player().Level, 3);
    const BigInt second = CurrentTown().Gold;

    EXPECT_EQ(TakeLevelUps(), (std::vector<int>{2, 3}));
    // The levels pay where their popups are taken, so the town that was left gets nothing.
    EXPECT_EQ(GetMapdataById(0)->Gold, first);
    EXPECT_EQ(CurrentTown().Gold, second + GoldOfLevels({2, 3}));
}

TEST_F(LevelUp, ShowsTheNewViewAndAWayOutWithThePerkDisabled)
{
    IAPVip_Data::IAPVipDataArray[Perk::kLevelUpGold].enable = 0;
    const int level = CurrentMapRow().mapView[3];
    // The level must unlock no person beyond the one before it, so that the new view is what sets
    // it apart.
    ASSERT_EQ(Level_Data::GetLevel_DataByID(level)->unlockPerson,
              Level_Data::GetLevel_DataByID(level - 1)->unlockPerson);
    Player().Level = level;
    game->Wait(3);
    EXPECT_TRUE(Shows("Panel_GameTips_l/View_Obj"));
    game->Tap("Panel_GameTips_l/Close_Btn");
    // Closing must also lift the pause on experience, or customers' experience would stay held off
    // afterwards.
    EXPECT_FALSE(GameMgr::m_ExpPause);
}

TEST_F(LevelUp, AVideoDoublesTheGold)
{
    const BigInt gold = CurrentTown().Gold;
    Player().Level = Constants().upGameLevel;
    game->Wait(3);
    std::function<void(bool)> endVideo;
    // No video is played: the presenter just keeps the callback, and the test ends the video
    // itself by calling it with true.
    SponsorNetwork::SetPresenter([&](auto closed) { endVideo = closed; });
    game->Tap("Panel_GameTips_l/Video_Btn");
    game->Wait(1);
    endVideo(true);
    game->Wait(3);
    EXPECT_EQ(CurrentTown().Gold, gold + BigMultiply(GetMinuteBonus(), PlayerLevelRow().gold) * 2);
    EXPECT_EQ(Player().LevelupAdsTimes, 1);
}

TEST_F(DayReport, IsRebuiltAtEveryShowAndLeavesNothingSpinning)
{
    CurrentTown().favorableRate.assign(Constants().favorableRateMin, false);
    // 30 - 10 gives "+20" and 10 - 50 gives "-40". The loss comes second, so figures left from the
    // profit would show.
    for (const auto& [income, cost, profit] : {std::tuple{30, 10, "+20"}, {10, 50, "-40"}}) {
        SettlementData day(1);
        day.OnGoodsIncome(0, income);
        day.OnGoodsCost(0, cost);
        CurrentTown().RecentSettlementData = day;
        UIMgr::ShowPanel<Panel_EndOfDay>({.Date = 1});
        game->Wait(0.7);
        EXPECT_EQ(Label("Panel_EndOfDay/ProfitValue_Text"), profit);
        game->Tap("Panel_EndOfDay/Close_Btn");
    }
    const SceneObject& gloom = playtest::FindObject("Panel_EndOfDay/Nagative_Obj");
    // The height is taken twice after the panel is closed. If it is the same 0.3 seconds later, no
    // animation is still moving the object.
    const float height = gloom.Position().y;
    game->Wait(0.3);
    EXPECT_GT(height, 0);
    EXPECT_EQ(gloom.Position().y, height);
}

TEST_F(DayReport, CountsDownToABossOnlyOnceBossesCome)
{
    UIMgr::ShowPanel<Panel_EndOfDay>({.Date = 1});
    EXPECT_EQ(Label("Panel_EndOfDay/BossCD_Text"), "");
    // 125 seconds are 2 minutes and 5 seconds. The timer is paused so that the step does not take
    // anything off before the label is read.
    CDMgr::AddTimesCD(TimerName::kBoss, 125, false).m_Pause = true;
    game->Step();
    EXPECT_TRUE(Label("Panel_EndOfDay/BossCD_Text").find("00:02:05") != std::string::npos);
}

} // namespace
} // namespace Pelcro

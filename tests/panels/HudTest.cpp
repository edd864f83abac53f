/*
 * Plays the town screen through its timers, levels and buttons, and checks what the HUD shows and
 * what the player's data holds. Tests on the Hud alias start from a booted town with a cleared
 * screen. They change state directly or through SetLevel, GoToTown and RunOut, then read
 * visibility or label text. The last test builds on TownTest itself, because its audio backend has
 * to be handed over with the boot.
 */
#include "panels/HudTest.h"

#include "data/tables/OfferTables.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Network.h"
#include "foundation/Sounds.h"
#include "panels/hud/Panel_Evaluate.h"
#include "panels/hud/Panel_GameCareer.h"
#include "panels/hud/Panel_Menu.h"
#include "town/world/Ornamental.h"

#include <fstream>

namespace Pelcro {
namespace {

using namespace TimerName;
using Hud = HudTest;

TEST_F(Hud, TheDoubleGoldOfferComesAndGoesInTheNextTownToo)
{
    EXPECT_TRUE(CDMgr::GetTimesCD(kDoubleIncomeButton)->m_Pause);
    SetLevel(GoldX2_Data::GetGoldX2_DataByID(GoldX2_Property::kDoubleIncomeId)->opLv);
    GoToTown(1);
    EXPECT_FALSE(Shows("Panel_Menu/AdvTwo_Btn"));
    RunOut(kDoubleIncomeButton);
    EXPECT_TRUE(Shows("Panel_Menu/AdvTwo_Btn"));

    // The two timers hand over to each other: the end of the cooldown takes the button away and
    // starts the button's own timer again.
    RunOut(kDoubleIncomeCooldown);
    EXPECT_FALSE(Shows("Panel_Menu/AdvTwo_Btn"));
    EXPECT_TRUE(CDMgr::IsRunning(kDoubleIncomeButton));
}

TEST_F(Hud, WatchesTheStockOfTheTownItIsShownIn)
{
    GoToTown(1);
    // The two checks pin the boundary: at the limit itself the cooldown is paused, and at one
    // below it runs.
    Hub().m_OutOfStockCount = Constants().ESServiceDiableCount;
    EXPECT_TRUE(CDMgr::GetTimesCD(kServiceCooldown)->m_Pause);
    Hub().m_OutOfStockCount -= 1;
    EXPECT_FALSE(CDMgr::GetTimesCD(kServiceCooldown)->m_Pause);
}

TEST_F(Hud, WatchesTheOrnamentsOfTheTownItIsShownIn)
{
    GoToTown(1);
    for (const bool enough : {true, false}) {
        Hub().m_Ornamental->m_Enough = enough;
        EXPECT_EQ(playtest::FindObject("Panel_Menu/Image_Ornamental").Child(0).IsActive(), enough);
    }
}

TEST_F(Hud, TheQuestArrowComesWithTheQuestButton)
{
    SetLevel(Constants().mainQuestUnlockLevel);
    EXPECT_TRUE(Shows("Panel_Menu/QuestEffect_Obj"));
}

TEST_F(Hud, OneRandomEventStandsUntilItsTimeIsOver)
{
    CDMgr::OnTimesCDZero(kRandomEventCooldown);
    // Which event comes is left open, so the two flags are compared for being unequal: exactly one
    // button may show.
    EXPECT_NE(Shows("Panel_Menu/Turntable_Btn"), Shows("Panel_Menu/Investment_Btn"));
    RunOut(kRandomEvent);
    EXPECT_FALSE(Shows("Panel_Menu/Turntable_Btn") || Shows("Panel_Menu/Investment_Btn"));
    EXPECT_EQ(Player().m_CurrentEventType, AdsRandomEventType::None);
    EXPECT_TRUE(CDMgr::IsRunning(kRandomEventCooldown));
}

TEST_F(Hud, AServiceBoostThatEndsDuringItsOfferStartsOneWait)
{
    // The offer is given more time than the boost, so it still has time left when the boost is
    // ended by hand.
    CDMgr::AddCDLength(kServiceOffer, 50);
    CDMgr::AddCDLength(kServiceBoost, 10);
    CDMgr::OnTimesCDZero(kServiceBoost);
    EXPECT_FALSE(CDMgr::IsRunning(kServiceOffer));
    // The wait must equal one full cooldown of the row; a second start that added to the first
    // would read higher.
    EXPECT_EQ(CDMgr::GetCDNum(kServiceCooldown), Service_Data::GetService_DataByID(0)->cooldown);
}

TEST_F(Hud, AGiftThatRunsOutMakesWayForTheNext)
{
    Player().IapGiftTriggerDictionary.Set(0, true);
    SetLevel(IAPGift_Data::GetIAPGift_DataByID(0)->levelCon);
    game->Wait(1.2);
    EXPECT_EQ(Label("Panel_Menu/IAPGiftTime_Text").substr(0, 1), "2"); // Hours, not minutes.
    RunOut(kGiftOffer);
    game->Wait(1);
    EXPECT_FALSE(Shows("Panel_Menu/IAPGift_Btn"));
    EXPECT_EQ(Player().IAPGiftLevel, 1);
}

TEST_F(Hud, AFinishedAchievementDoesNotHideALaterClaim)
{
    const auto menu = UIMgr::GetUI<Panel_Menu>();
    menu->RedDotInfo();
    AchievementInfo& finished = *Player().achievementDicLv[0];
    finished.curLv = finished.maxLv.Get();
    finished.isComplete = true;
    menu->RedDotInfo();
    EXPECT_FALSE(Shows("Panel_Menu/redDotScience_Obj"));

    // The finished achievement stays in place while the likes bring another claim, so the dot must
    // come on in spite of it.
    CurrentTown().Efficiency.m_Like = 1'000'000;
    menu->RedDotInfo();
    EXPECT_TRUE(Shows("Panel_Menu/redDotScience_Obj"));
}

TEST_F(Hud, TheCareerOpensAtItsLevelAndEndsInMax)
{
    SetLevel(Constants().achievementUnlockLevel - 1);
    game->Tap("Panel_Menu/Achievement_Btn");
    EXPECT_FALSE(UIMgr::UIOpened<Panel_GameCareer>());

    // The gift counter is put past the last row, so that no gift is left to offer when the level
    // jumps to the top.
    Player().IAPGiftLevel = IAPGift_Data::IAPGiftDataArray.Count();
    SetLevel(Level_Data::LevelDataArray.Count());
    game->Tap("Panel_Menu/Achievement_Btn");
    EXPECT_TRUE(Label("Panel_GameCareer/Up_Text").ends_with("MAX"));
}

TEST_F(Hud, ExperienceStopsAtTheTownsTopLevel)
{
    Hub().GainExp(1'000'000);
    EXPECT_EQ(Player().Level, CurrentMapRow().maxLevel);
    // Prosperity counts from 0, so the last view is one less than the number of views.
    EXPECT_EQ(Player().Prosperity, CurrentMapRow().mapView.Count() - 1);
    EXPECT_EQ(Label("Panel_Status/Level_Text"), "MAX");
}

TEST_F(Hud, ASpellOfDebtIsCountedOnce)
{
    AppConst_Data::AppConstDataArray.tipsTriggerTime = 1;
    AppConst_Data::AppConstDataArray.tipsCooldown = 1;
    for (const int spell : {1, 2}) {
        CurrentTown().Gold = -1;
        game->Wait(5);
        EXPECT_TRUE(Shows("Panel_Status/NoGold_Img"));
        EXPECT_EQ(Player().NegativeyieldTimes, spell);
        CurrentTown().Gold = 0;
        // One step at zero gold lets the game see the debt end. Without it the next -1 would
        // continue the old spell, and the count would stay at 1.
        game->Step();
    }
}

TEST_F(Hud, SettingsCountOnlyOnceConfirmed)
{
    // The order matters. Closing must drop the toggle, so music is still on when the second pass
    // toggles and confirms it. A toggle that had leaked through would be turned back to true
    // there.
    for (const auto& [button, music] :
         {std::pair{"Panel_Setting/Close_Btn", true}, {"Panel_Setting/Confirm_Btn", false}}) {
        game->Tap("Panel_Menu/Setting_Btn");
        game->Tap("Panel_Setting/Music_Toggle");
        game->Tap(button);
        EXPECT_EQ(Player().Setting.Music, music);
    }
    EXPECT_TRUE(Player().Setting.Sound);
}

TEST_F(Hud, TheRatingPromptOpensTheStorePageOnlyIfThereIsOne)
{
    // Static, so that the lambda can use it without a capture and it outlives the test body,
    // however long the opener is kept.
    static std::vector<std::string> opened;
    Network::SetWebPageOpener([](const std::string& address) { return opened.push_back(address), true; });
    for (const char* settings : {"", "store_address = https://example.org/game"}) {
        // The unnamed stream closes at the end of this statement, so the settings are on disk
        // before the prompt is confirmed.
        std::ofstream(Folders::Data() / "settings.conf") << settings;
        UIMgr::ShowPanel<Panel_Evaluate>();
        game->Tap("Panel_Evaluate/Confirm_Btn");
        EXPECT_FALSE(UIMgr::UIOpened<Panel_Evaluate>());
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/game"});
}

using TownMusic = TownTest;

TEST_F(TownMusic, TheLastTownKeepsWhatIsPlayingButIsNeverSilent)
{
    static std::string playing;
    // A local class cannot use the function's automatic variables, which is why the name it
    // records is static.
    struct Speaker : AudioBackend {
        void PlayStream(Owner, const AudioClipPtr& clip, float, bool) override { playing = clip->Name(); }
    };
    Boot([] {
        Audio::Use(std::make_unique<Speaker>());
        Player().MapIndex = 3;
    });
    EXPECT_EQ(playing, Sounds::kDesertMusic);
    GoTo(0);
    GoTo(3);
    // Booting straight into index 3 starts the desert track, as nothing plays yet. Coming from
    // town 0 the meadow track is left running.
    EXPECT_EQ(playing, Sounds::kMeadowMusic);
}

} // namespace
} // namespace Pelcro

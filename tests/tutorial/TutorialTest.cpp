#include "data/save/PlayerDataMgr.h"
#include "data/save/SaveMgr.h"
#include "data/save/SaveNotices.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "foundation/ui/Panel_Tips.h"
#include "foundation/ui/UIMgr.h"
#include "playtest/Guidance.h"
#include "playtest/Labels.h"
#include "playtest/Script.h"
#include "shops/customers/MapPool.h"
#include "support/TempFolder.h"
#include "tasks/comics/Panel_Comic.h"
#include "town/DataMgr.h"
#include "tutorial/Panel_Dialog.h"
#include "tutorial/Panel_Opening.h"
#include "tutorial/TutorialMgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <sstream>

namespace Pelcro {
namespace {

using namespace TutorialSteps;
using playtest::FollowTutorialTo;
using playtest::Game;

TutorialMgr& Tutorial()
{
    return TutorialMgr::Instance();
}

bool AreTapsBlocked()
{
    return UIPanelManager::Instance().m_BlockClick;
}

// Puts a game that has just booted at a later step, as a save would, with the first shop built.
void ResumeAt(int step, int level = 1)
{
    for (int earlier = 0; earlier < step; ++earlier)
        TutorialMgr::IsDone(earlier) = true;
    Player().TutorialStepValue = step;
    Hub().GetShopDataByIndex(0)->m_LandState = LandState::Open;
    Tutorial().Init();
    if (step > kFactory)
        Tutorial().SaveEnable();
    Player().Level = level;
}

void CloseNoticesUntilADialog(Game& game)
{
    for (int tries = 0; tries < 60 && !UIMgr::UIOpened<Panel_Dialog>(); ++tries)
        playtest::CloseFrontPanel(game);
    ASSERT_TRUE(UIMgr::UIOpened<Panel_Dialog>());
}

class Restart : public testing::TestWithParam<int> {};

// The worst moment is the last one: whatever the step has the player buy is bought, and the timed save comes by.
TEST_P(Restart, ResumesAndCanBeFinished)
{
    const TempFolder folder;
    Folders::SetData(folder.Path());
    const auto playAndQuit = [step = GetParam()] {
        Game game;
        FollowTutorialTo(game, step);
        // Closing a step begins with clearing this flag, which the opening story does not use.
        Tutorial().m_OnTutorial = true;
        const Subscription quitting = Tutorial().m_OnTutorial.Changed().Subscribe([] {
            SaveMgr::SaveGameData();
            std::_Exit(0);
        });
        FollowTutorialTo(game, step + 1);
    };
    ASSERT_EXIT(playAndQuit(), testing::ExitedWithCode(0), "");

    Game game;
    // The two customers' steps leave no mark, so the ones after them resume a step earlier.
    const bool followsCustomer = GetParam() == kLevelBar || GetParam() == kGoods;
    EXPECT_EQ(Tutorial().m_CurrentTutorialStep, GetParam() - (followsCustomer ? 1 : 0));
    FollowTutorialTo(game, kManager);
    EXPECT_TRUE(TutorialMgr::IsCanSave());
}

INSTANTIATE_TEST_SUITE_P(Tutorial, Restart, testing::Range(kOpening, kManager));

class Mischief : public testing::TestWithParam<int> {};

TEST_P(Mischief, NeverLeavesThePlayerStuck)
{
    Game game({.seed = static_cast<std::uint64_t>(GetParam())});
    for (int step = kBuildShop; step <= kManager; ++step) {
        std::istringstream script("monkey 15");
        std::ostringstream out;
        RunScript(game, script, "mischief", out);
        FollowTutorialTo(game, step);
    }
}

INSTANTIATE_TEST_SUITE_P(Tutorial, Mischief, testing::Values(1, 2, 3));

TEST(Tutorial, OnlyTheRunningStepsOwnFlagClosesIt)
{
    Game game;
    ResumeAt(kThirdTown);
    Tutorial().m_OnTutorial = true;
    for (const int flag : {13, 15, 17}) {
        TutorialMgr::CheckStep(flag);
        TutorialMgr::SetStep(flag, true, true);
    }
    EXPECT_TRUE(TutorialMgr::IsGuiding(kThirdTown));
    EXPECT_FALSE(TutorialMgr::CheckStep(15));

    TutorialMgr::SetStep(14, true, true);
    TutorialMgr::SetStep(14, true, true);
    EXPECT_EQ(Tutorial().m_CurrentTutorialStep, kActivityAccept);
    EXPECT_EQ(Player().TutorialStepValue, kActivityAccept);
    EXPECT_FALSE(Tutorial().m_OnTutorial);
}

TEST(Tutorial, TownLoadsAndLevelUpsBringAGiftOnlyOnce)
{
    Game game;
    ResumeAt(kSecondTown, Map_Data::GetMap_DataByID(1)->levelLimit);
    for (const int town : {0, 1}) {
        Tutorial().Init();
        GameMgr::ChangeMap(town);
        game.Wait(1);
    }
    CloseNoticesUntilADialog(game);
    const BigInt before = CurrentTown().Gold;
    ++Player().Level;

    FollowTutorialTo(game, kThirdTown);
    game.Wait(3);
    EXPECT_EQ(CurrentTown().Gold, before + Constants().map2TutorialReward);
    for (int tap = 0; tap < 20; ++tap) {
        playtest::CloseFrontPanel(game);
        EXPECT_FALSE(UIMgr::UIOpened<Panel_Dialog>());
    }
    EXPECT_FALSE(Tutorial().m_OnTutorial);
}

TEST(Tutorial, AStepThatIsResumedAfterItsGiftDoesNotPayAgain)
{
    Game game;
    ResumeAt(kSecondTown, Map_Data::GetMap_DataByID(1)->levelLimit);
    GameMgr::ChangeMap(1);
    game.Wait(1);
    CloseNoticesUntilADialog(game);
    const BigInt withGift = CurrentTown().Gold + Constants().map2TutorialReward;
    game.Wait(1);
    game.Tap("Panel_Dialog/Dialog_Btn");
    game.Wait(4);
    ASSERT_EQ(CurrentTown().Gold, withGift);
    ASSERT_TRUE(TutorialMgr::IsGuiding(kSecondTown));

    UIMgr::HideUI<Panel_Dialog>();
    Tutorial().Init();
    FollowTutorialTo(game, kThirdTown);
    EXPECT_EQ(CurrentTown().Gold, withGift);
}

TEST(Tutorial, ALevelGainedDuringTheManagerStepLeavesTapsFree)
{
    Game game;
    ResumeAt(kManager, Constants().managerUnlockLevel);
    CloseNoticesUntilADialog(game);
    ++Player().Level;
    TutorialMgr::Complete(kManager);
    UIPanelManager::Instance().m_BlockClick = true;
    game.Wait(0.1);
    EXPECT_FALSE(AreTapsBlocked());
}

TEST(Tutorial, ASaveNoticeWaitsForTheLessonAndIsNotTakenForItsOwn)
{
    Game game;
    ResumeAt(kManager, Constants().managerUnlockLevel);
    CloseNoticesUntilADialog(game);
    SaveNotices::CannotSave(Folders::Data(), "Is a directory", {});
    SaveNotices::ShowWaiting();
    game.Wait(1);
    EXPECT_FALSE(UIMgr::UIOpened<Panel_Tips>());
    EXPECT_TRUE(TutorialMgr::IsGuiding(kManager));

    TutorialMgr::Complete(kManager);
    // The lesson's dialog goes with it, as it does when the player has read it.
    UIMgr::HideUI<Panel_Dialog>();
    game.Wait(1);
    ASSERT_TRUE(UIMgr::UIOpened<Panel_Tips>());
    EXPECT_THAT(playtest::LabelText("Panel_Tips/Detail_Text"), testing::HasSubstr(Folders::Data().string()));
}

// A new game in a folder that cannot be written is told so at the start, and another notice comes as the comic, the
// opening story and the first dialog open. None of them may go on beneath a notice, by itself or at a tap meant for
// it, and every notice is shown in the end.
TEST(Tutorial, SaveNoticesNeverLieOverTheOpeningStoryOrADialog)
{
    const TempFolder folder;
    Folders::SetData(folder.Path());
    std::filesystem::create_directories(Files::DraftOf(FilePath_PlayerData::PlayerDataFilePath()) / "in the way");
    Game game;

    int noticesShown = 0;
    int framesCovered = 0;
    bool wasTold = false;
    std::array<bool, 3> raisedOver{};
    game.RunFramesThrough([&](const std::function<void()>& frame) {
        frame();
        const bool beneath[] = {UIMgr::UIOpened<Panel_Comic>(), UIMgr::UIOpened<Panel_Opening>(),
                                UIMgr::UIOpened<Panel_Dialog>()};
        for (std::size_t which = 0; which < raisedOver.size(); ++which)
            if (beneath[which] && !std::exchange(raisedOver[which], true)) {
                SaveNotices::SetAside(Folders::Data() / ("kept-" + std::to_string(which)));
                SaveNotices::ShowWaiting();
            }
        const bool told = UIMgr::UIOpened<Panel_Tips>();
        if (told && !wasTold)
            ++noticesShown;
        wasTold = told;
        if (told && (beneath[0] || beneath[1] || beneath[2]))
            ++framesCovered;
    });
    game.Wait(10);
    EXPECT_EQ(noticesShown, 1);
    EXPECT_EQ(Tutorial().m_CurrentTutorialStep, kOpening);

    // The last waits out the lesson on the level bar, which follows the first dialog.
    FollowTutorialTo(game, kGoods);
    EXPECT_THAT(raisedOver, testing::Each(true));
    EXPECT_EQ(noticesShown, 4);
    EXPECT_EQ(framesCovered, 0);
}

TEST(Tutorial, TheCustomersStepsCloseWhenNoCustomerComes)
{
    Game game;
    ResumeAt(kFirstCustomer);
    PrefabPool& customers = *MapPool::Get()->GetPrefabPool(MapPool::kAgent);
    customers.limitInstances = true;
    customers.limitAmount = 0;
    FollowTutorialTo(game, kStation, 60);
}

TEST(Tutorial, APurchaseThatCannotBePaidForClosesItsStep)
{
    Game game;
    ResumeAt(kGoods);
    CurrentTown().Gold = 0;
    FollowTutorialTo(game, kCapacity, 60);
    EXPECT_EQ(CurrentTown().TrainLevel, 1);
    FollowTutorialTo(game, kFactory, 60);
}

} // namespace
} // namespace Pelcro

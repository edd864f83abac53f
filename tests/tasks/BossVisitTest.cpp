/*
 * Follows a boss's visit in the second town from the opening dialog to the farewell, with and
 * without a restart on the way. Begin() plays the first part, either in the test itself or in a
 * child process that closes the game and exits. The test body then takes over, from the save if
 * there was a restart, and checks the farewell, the reward and the cleanup. The size of the purse
 * decides whether the boss leaves satisfied.
 */
#include "engine/core/Numbers.h"
#include "engine/platform/Folders.h"
#include "playtest/Guidance.h"
#include "shops/customers/CustomersFixture.h"
#include "support/TempFolder.h"
#include "tasks/events/Panel_BossDialog.h"
#include "town/CDMgr.h"
#include "town/rules/BossRules.h"

namespace Pelcro {
namespace {

using namespace APPStaticFunction;

// How a visit ends, and when the game is closed and started again during it.
struct Visit {
    // Also used as the name of the test case, so it may hold only letters, digits and underscores.
    const char* name;
    bool satisfied;
    enum { Never, InTown, AtTheFarewell } restart;
};

void PrintTo(const Visit& visit, std::ostream* out)
{
    *out << visit.name;
}

class BossVisit : public CustomersFixture, public testing::WithParamInterface<Visit> {
protected:
    // It waits for its turn behind whatever else the town brings up.
    void WaitForDialog()
    {
        // Follows whatever guidance the town gives, or else closes the panel in front, until the
        // dialog opens. It gives up after 300 seconds of game time.
        for (const double limit = World::Time() + 300; !UIMgr::UIOpened<Panel_BossDialog>();) {
            ASSERT_LT(World::Time(), limit) << "no dialog";
            if (!playtest::FollowGuidance(*game))
                playtest::DismissFrontPanel(*game);
            game->Wait(0.5);
        }
        game->Wait(1);
    }

    // In the second town, up to the boss's first purchase or to the farewell.
    void Begin()
    {
        BootWithTheBossDue();
        WaitForDialog();
        game->Tap("Panel_BossDialog/Dialog_Btn");

        ASSERT_TRUE(boss_Obj);
        AiData& boss = boss_Obj->Get<AI>()->m_AiData;
        EXPECT_GT(boss.Money, 0);
        // A purse of 1 is used up by shopping, which satisfies the boss; one of 10^20 stays almost
        // full. Money and total are set together, so that nothing counts as spent yet.
        const Decimal purse(GetParam().satisfied ? BigInt(1) : BigInt::Pow(10, 20));
        boss.Money = boss.MoneyTotal = purse;
        // The first purchase shows as money below the full purse.
        game->WaitUntil([&] { return boss.Money < purse; }, 120);
        if (GetParam().restart == Visit::AtTheFarewell)
            WaitForDialog();
    }
};

TEST_P(BossVisit, EndsWithOneFarewellThatRewardsOnlySatisfaction)
{
    const TempFolder folder;
    // Set before the child process starts, so that it and the parent use the same save.
    Folders::SetData(folder.Path());
    if (GetParam().restart == Visit::Never) {
        Begin();
    } else {
        const auto playAndQuit = [this] {
            Begin();
            game->Close();
            // A failed check in the child makes the exit code 1, which fails the parent's
            // ASSERT_EXIT as well.
            std::_Exit(HasFailure());
        };
        ASSERT_EXIT(playAndQuit(), testing::ExitedWithCode(0), "");
        game.emplace();
        PutCalendarAway();
    }

    // After a restart at the farewell, the dialog that was left unanswered has to come up again.
    WaitForDialog();
    const float before = Player().Smile;
    // The reward is a share of the experience of the player's level: a factor of 0.5 at a level of
    // 30 gives 15. It is worked out before the tap, which may change the player's state.
    const int share = ToInt(Boss_Data::BossDataArray[bossId].exp * static_cast<float>(PlayerLevelRow().exp));
    game->Tap("Panel_BossDialog/Dialog_Btn");
    // Ten seconds without another dialog show that the farewell is not repeated.
    for (int second = 0; second < 10; ++second) {
        game->Wait(1);
        ASSERT_FALSE(UIMgr::UIOpened<Panel_BossDialog>());
    }
    EXPECT_EQ(Player().Smile - before, GetParam().satisfied ? share : 0);
    EXPECT_FALSE(boss_Obj || isBoss || Hub().UIFocusEffectShowing);
    EXPECT_TRUE(CurrentTown().Boss.Empty());
    // The timer for the next visit has to be running again once this one is over.
    EXPECT_TRUE(CDMgr::IsRunning(TimerName::kBoss));
}

INSTANTIATE_TEST_SUITE_P(Boss, BossVisit,
                         testing::Values(Visit{"Satisfied", true, Visit::Never},
                                         Visit{"Unsatisfied", false, Visit::Never},
                                         Visit{"SatisfiedAfterARestart", true, Visit::InTown},
                                         Visit{"UnsatisfiedAfterARestart", false, Visit::InTown},
                                         Visit{"SatisfiedAndClosedAtTheFarewell", true, Visit::AtTheFarewell},
                                         Visit{"UnsatisfiedAndClosedAtTheFarewell", false, Visit::AtTheFarewell}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Pelcro

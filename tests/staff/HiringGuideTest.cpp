/*
 * Plays the tutorial by taps through the manager's step and checks that the first manager gets a
 * shop when on offer, and that the step is passed over when not.
 */
#include "foundation/ui/UIMgr.h"
#include "playtest/Guidance.h"
#include "staff/managers/Hiring.h"
#include "town/DataMgr.h"
#include "tutorial/TutorialMgr.h"

#include <gtest/gtest.h>

namespace Pelcro {
namespace {

using TutorialSteps::kManager;

// Plays a new game by taps to the far side of the manager's step.
void PlayManagerStep(playtest::Game& game)
{
    playtest::FollowTutorialTo(game, kManager);
    // Raised only once the step is reached, so the earlier steps are played at their own level.
    Player().Level = Constants().managerUnlockLevel;
    playtest::FollowTutorialTo(game, kManager + 1);
    game.Wait(1);
    // A step that ended with clicks still blocked would leave the player stuck.
    EXPECT_FALSE(UIPanelManager::Instance().m_BlockClick);
}

TEST(HiringGuide, LeadsToTheFreeManager)
{
    playtest::Game game;
    PlayManagerStep(game);
    EXPECT_EQ(Hub().GetShopDataByIndex(0)->m_CurrentManager, kFirstManager);
    game.Tap("Panel_GetManager/Close_Btn");
    game.Wait(0.5);
    game.Tap("Panel_Shop/Close_Btn");
}

TEST(HiringGuide, IsSkippedWhenThatManagerIsNotOnOffer)
{
    playtest::Game game;
    // Set before the step begins, so that it finds a list without the first manager.
    Player().JobTimeNpcId = {3, 4, 5};
    PlayManagerStep(game);
    EXPECT_FALSE(GetManagerData(kFirstManager)->m_Unlocked);
    game.Tap("Panel_JobsNpc_l/Close_Btn");
}

} // namespace
} // namespace Pelcro

/*
 * Checks that transitions run their handler before the state changes, and that events without a
 * transition are ignored.
 */
#include "engine/scene/StateMachine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

enum class Door { Shut, Open, Gone };
enum class Push { Open, Shut };

TEST(StateMachine, AHandlerSeesTheOldStateAndOtherEventsAreIgnored)
{
    StateMachine<Door, Push> door;
    std::vector<Door> seen;
    door.AddStates({Door::Shut, Door::Open});
    door.AddTransition(Door::Shut, Push::Open, Door::Open, [&] { seen.push_back(door.Current()); });
    // Clearing from within a handler is allowed: the move to Shut is still completed, but the
    // later Push::Open finds no transition.
    door.AddTransition(Door::Open, Push::Shut, Door::Shut, [&] { door.Clear(); });
    EXPECT_THROW(door.Start(Door::Gone), std::invalid_argument);
    door.Start(Door::Shut);

    door.Fire(Push::Open);
    door.Fire(Push::Open);
    EXPECT_EQ(door.Current(), Door::Open);

    door.Fire(Push::Shut);
    door.Fire(Push::Open);
    EXPECT_EQ(door.Current(), Door::Shut);
    EXPECT_EQ(seen, std::vector{Door::Shut});
}

} // namespace
} // namespace engine

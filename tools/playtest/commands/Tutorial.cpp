/*
 * Takes a script past the tutorial, either by skipping it or by following it to a given step.
 */
#include "playtest/Guidance.h"
#include "playtest/Script.h"

namespace playtest {
namespace {

const Command kSkipTutorial("skip-tutorial", [](Call& call) { call.game.SkipTutorial(); });

const Command kFollow("follow-tutorial to STEP", [](Call& call) { FollowTutorialTo(call.game, call.Count(0)); });

} // namespace
} // namespace playtest

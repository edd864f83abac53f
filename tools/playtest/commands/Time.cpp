#include "playtest/Script.h"

namespace playtest {
namespace {

const Command kWait("wait SECONDS", [](Call& call) { call.game.Wait(call.Number(0)); });

const Command kAway("away SECONDS", [](Call& call) { call.game.Away(call.Number(0)); });

// The game that comes back is another process, which knows nothing of errors expected here.
const Command kRestart("restart SECONDS", [](Call& call) {
    if (call.game.EndExpectingErrors() > 0)
        throw Failure("errors cannot be expected of a restart");
    throw Restart{call.Number(0)};
});

} // namespace
} // namespace playtest

#include "playtest/Script.h"

namespace playtest {
namespace {

const Command kWait("wait SECONDS", [](Call& call) { call.game.Wait(call.Number(0)); });

const Command kAway("away SECONDS", [](Call& call) { call.game.Away(call.Number(0)); });

const Command kRestart("restart SECONDS", [](Call& call) { throw Restart{call.Number(0)}; });

} // namespace
} // namespace playtest

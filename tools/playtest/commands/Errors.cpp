#include "playtest/Script.h"

namespace playtest {
namespace {

// A script that makes the game log errors on purpose says so just before, and then the next line must log that many.
const Command kExpectErrors("expect errors COUNT", [](Call& call) { call.game.ExpectErrors(call.Count(0)); });

} // namespace
} // namespace playtest

#include "playtest/Script.h"

namespace playtest {
namespace {

const Command kSkipTutorial("skip-tutorial", [](Call& call) { call.game.SkipTutorial(); });

} // namespace
} // namespace playtest

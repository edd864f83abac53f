/*
 * Lets a script look at the game, by printing an object's label or saving a shot to a file.
 */
#include "playtest/Labels.h"
#include "playtest/Script.h"

#include <ostream>

namespace playtest {
namespace {

const Command kText("text OBJECT", [](Call& call) { call.out << LabelText(call.arguments[0]) << '\n'; });

const Command kShot("shot FILE", [](Call& call) { call.game.Shot(call.arguments[0]); });

} // namespace
} // namespace playtest

/*
 * Passes a script's taps and drags to the game; a point takes two arguments, so a drag's second
 * starts at 2.
 */
#include "playtest/Script.h"

namespace playtest {
namespace {

const Command kTapObject("tap OBJECT", [](Call& call) { call.game.Tap(call.arguments[0]); });

const Command kTapPoint("tap X Y", [](Call& call) { call.game.Tap(call.Point(0)); });

const Command kDrag("drag X Y X Y", [](Call& call) { call.game.Drag(call.Point(0), call.Point(2)); });

} // namespace
} // namespace playtest

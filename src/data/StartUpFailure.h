#pragma once

#include <string_view>

namespace Pelcro {

// Ends a start-up that cannot go on: says why on standard error and in the game's window, and exits with a failure,
// saving nothing. The window says it in the player's language, under a heading of the texts, which are read here if
// the start has not come to them yet: `told` where the caller could say it so, and the reason as it stands otherwise.
[[noreturn]] void StopStartUp(std::string_view reason, std::string_view told = {});

} // namespace Pelcro

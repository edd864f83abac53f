#pragma once

#include <string_view>

namespace Pelcro {

// Ends a start-up that cannot go on: says why on standard error and in the game's window, and exits with a failure,
// saving nothing.
[[noreturn]] void StopStartUp(std::string_view reason);

} // namespace Pelcro

#include "data/StartUpFailure.h"

#include "engine/core/Log.h"
#include "engine/platform/Window.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Pelcro {

void StopStartUp(std::string_view reason)
{
    engine::Log::Report("The game cannot start: " + std::string(reason));
    std::fflush(nullptr);
    // A game started from the desktop has nobody reading its standard error.
    engine::Window::Alert("The game cannot start:\n" + std::string(reason));
    // We are inside a scene hook, so the world must not be taken down around it.
    std::_Exit(EXIT_FAILURE);
}

} // namespace Pelcro

#include "data/StartUpFailure.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Pelcro {

void StopStartUp(std::string_view reason)
{
    engine::Log::Report("The game cannot start: " + std::string(reason));
    std::fflush(nullptr);
    // We are inside a scene hook, so the world must not be taken down around it.
    std::_Exit(EXIT_FAILURE);
}

} // namespace Pelcro

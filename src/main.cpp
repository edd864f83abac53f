/*
 * Turns the log off, seeds the random numbers and runs the game. A standard exception that escapes
 * is reported under the game's title and gives the failure exit code.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "town/Boot.h"

#include <cstdlib>
#include <random>

int main()
{
    using namespace engine;
    try {
        Log::SetEnabled(false);
        Random::Seed(std::random_device()());
        Application(Pelcro::kGameTitle, "title/icon").Run(Pelcro::Boot);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Report(std::string(Pelcro::kGameTitle) + ": " + error.what());
        return EXIT_FAILURE;
    }
}

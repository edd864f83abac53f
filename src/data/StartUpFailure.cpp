#include "data/StartUpFailure.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "foundation/LanguageMgr.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Pelcro {
namespace {

constexpr TextKey kCannotStart{14, 60};
constexpr TextKey kOk{2, 26};

// The words of the game's own texts, or these when the texts cannot be had at all.
std::string InThePlayersWords(TextKey key, std::string_view otherwise)
{
    return LanguageMgr::IsLoaded() ? LanguageMgr::GetTranstion(key) : std::string(otherwise);
}

} // namespace

void StopStartUp(std::string_view reason, std::string_view told)
{
    engine::Log::Report("The game cannot start: " + std::string(reason));
    // For a player who started the game from a terminal.
    if (!told.empty())
        engine::Log::Report(std::string(told));
    std::fflush(nullptr);

    // A start may stop before it has read the texts.
    if (!LanguageMgr::IsLoaded())
        engine::Log::Catching("the texts", LanguageMgr::InitLanguage);
    // A game started from the desktop has nobody reading its standard error.
    engine::Application::Alert(InThePlayersWords(kCannotStart, "The game can't start"),
                               std::string(told.empty() ? reason : told), InThePlayersWords(kOk, "OK"));
    // We are inside a scene hook, so the world must not be taken down around it.
    std::_Exit(EXIT_FAILURE);
}

} // namespace Pelcro

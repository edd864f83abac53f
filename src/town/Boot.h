#pragma once

// How a program starts the game, with a window or without.
namespace Pelcro {

inline constexpr const char* kGameTitle = "Acorn Junction";
inline constexpr const char* kStartScene = "Start";
inline constexpr const char* kGameScene = "Main";

// Lists the game's scenes and loads the first. The frames that follow do the rest.
void Boot();

// Whether those frames have brought the game to where it can be played.
bool HasBooted();

} // namespace Pelcro

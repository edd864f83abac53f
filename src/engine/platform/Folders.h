#pragma once

#include <filesystem>

// Where the game finds its content and keeps the player's files.
namespace engine::Folders {

// Saves, settings and logs: $XDG_DATA_HOME/acorn-junction. It is created if it can be.
std::filesystem::path Data();
// The read-only content: assets/ beside the executable, or under the prefix that the game was installed in.
std::filesystem::path Assets();
std::filesystem::path Home();

// For tests and tools.
void SetData(std::filesystem::path folder);
void SetAssets(std::filesystem::path folder);

} // namespace engine::Folders

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What was fixed when the game was built.
namespace engine::BuildSettings {

// Names the game's folders.
constexpr std::string_view kAppId = "acorn-junction";
// Names the bundles' folder and their manifest, in this spelling.
constexpr std::string_view kPlatformName = "Andriod";

std::string Version();
// The offset of every bundle, and the byte that scrambles saves.
uint8_t KeyByte();

} // namespace engine::BuildSettings

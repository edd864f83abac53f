#pragma once

#include "engine/assets/Bitmap.h"

#include <filesystem>
#include <string_view>

namespace engine {

// Both throw on failure.
Bitmap DecodePng(std::string_view bytes);
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace engine

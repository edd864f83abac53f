#pragma once

#include "engine/assets/Bitmap.h"

#include <filesystem>
#include <string_view>

namespace engine {

// Both throw on failure.
Bitmap DecodePng(std::string_view bytes);
// Sets up the decoder, which may then decode in several threads at once. Call it on the main thread first.
void ReadyPngDecoder();
// Frees what decoding keeps for the thread that did it, such as the text of its last error. A thread of our own
// calls it before it ends.
void ReleasePngDecoderThread();
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace engine

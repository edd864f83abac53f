#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// One character of a text, with what the tags around it say.
struct RichCharacter {
    char32_t character = 0;
    // The number of the inline icon, or 0 for a letter.
    int icon = 0;
    // 0 outside a size tag.
    float size = 0;
    std::optional<Color> color;
};

// Reads UTF-8 with its colour and size tags and inline icons. What only looks like a tag stays as it is written, and a
// broken byte becomes the replacement character.
std::vector<RichCharacter> ParseRichText(std::string_view text);

} // namespace engine

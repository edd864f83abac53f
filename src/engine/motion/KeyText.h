#pragma once

#include "engine/motion/Ease.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// One key of the notation "time: value [ease], ..." (docs/motion.md), its value still as written.
struct KeyText {
    float time = 0;
    std::string_view value;
    std::optional<Ease> ease;
};

// Throws for keys that are malformed or out of order. The values point into `text`.
std::vector<KeyText> SplitKeys(std::string_view text);

} // namespace engine

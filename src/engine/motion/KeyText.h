#pragma once

#include "engine/motion/Ease.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// One key of the notation "time: value [ease], ..." (docs/motion.md), its value still in words.
struct KeyText {
    float time = 0;
    std::vector<std::string_view> words;
    std::optional<Ease> ease;

    // Throws when there is no such word, or it is not a number.
    float Number(size_t word) const;
};

// Throws for keys that are malformed or out of order. The words point into `text`.
std::vector<KeyText> SplitKeys(std::string_view text);

} // namespace engine

/*
 * Turns a rejected index into a std::out_of_range that names the index and the size.
 */
#include "engine/core/List.h"

#include <fmt/format.h>
#include <stdexcept>

namespace engine {

void ThrowBadIndex(int64_t index, size_t count)
{
    throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, count));
}

} // namespace engine

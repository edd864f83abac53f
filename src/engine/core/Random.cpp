#include "engine/core/Random.h"

#include <cstdlib>
#include <random>

namespace engine::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so the ranges are worked out here.
std::mt19937_64& Generator()
{
    static std::mt19937_64 generator;
    return generator;
}

} // namespace

void Seed(uint64_t seed)
{
    Generator().seed(seed);
}

int Range(int min, int max)
{
    if (min == max)
        return min;
    const auto width = static_cast<uint64_t>(std::llabs(int64_t{max} - min));
    const auto offset = static_cast<int64_t>(Generator()() % width);
    return static_cast<int>(min < max ? min + offset : min - offset);
}

float Range(float min, float max)
{
    return min + (max - min) * Value();
}

float Value()
{
    constexpr int kFloatBits = 24;
    return static_cast<float>(Generator()() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

} // namespace engine::Random

#pragma once

#include <cstdint>

// The one source of chance. Whoever starts the game seeds it, and one seed gives one sequence on every machine.
namespace engine::Random {

void Seed(uint64_t seed);

// A whole number from min up to, but not including, max. Equal bounds give min; reversed ones count down from min.
int Range(int min, int max);

// A number from min to max.
float Range(float min, float max);

// A number from 0 up to, but not including, 1.
float Value();

} // namespace engine::Random

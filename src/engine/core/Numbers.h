#pragma once

#include <cstdint>
#include <string>

// Conversions between floating-point numbers and integers that are defined for every value.
namespace engine {

// Truncate toward zero. A value beyond the range gives the nearest limit, and a NaN gives 0.
int ToInt(double value);
int64_t ToLong(double value);

// Round, then convert as ToInt does. RoundToInt rounds half to even.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

// A finite number as decimal digits: 0.35f is {false, "35", -2}, which reads 35 x 10^-2. Zero has the digits "0".
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// The significant digits of a float or a double, without trailing zeros. Throws if it is not finite.
DecimalDigits SignificantDigits(float value);
DecimalDigits SignificantDigits(double value);

} // namespace engine

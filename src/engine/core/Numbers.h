#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>

// Conversions between floating-point numbers and integers that are defined for every value, and sums of integers that
// are too.
namespace engine {

// Truncate toward zero. A value beyond the range gives the nearest limit, and a NaN gives 0.
int ToInt(double value);
int64_t ToLong(double value);

// Round, then convert as ToInt does. RoundToInt rounds half to even.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

// A sum or a difference beyond the type's range gives the nearest limit.
template <std::integral Integer>
constexpr Integer SaturatingAdd(Integer a, Integer b)
{
    if (Integer sum{}; !__builtin_add_overflow(a, b, &sum))
        return sum;
    return b < 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

template <std::integral Integer>
constexpr Integer SaturatingSub(Integer a, Integer b)
{
    if (Integer difference{}; !__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b > 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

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

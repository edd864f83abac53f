/*
 * Converts doubles to integers by saturating, and splits floating-point numbers into decimal
 * digits. The rounding calls round first and then share Saturate.
 */
#include "engine/core/Numbers.h"

#include "engine/core/Strings.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

template <class Integer>
Integer Saturate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    // A NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    // Equality counts as too big: the largest int64_t becomes 2^63 as a double, one more than
    // fits.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<Integer>(value);
}

DecimalDigits LeadingDigits(double value, int count)
{
    if (!std::isfinite(value))
        throw std::overflow_error("an infinity or a NaN has no digits");
    // Trimming zeros below would leave no digits at all.
    if (value == 0)
        return {false, "0", 0};
    const std::string text = fmt::format("{:.{}e}", std::abs(value), count - 1);
    const size_t mark = text.find('e');
    std::string digits = text[0] + text.substr(2, mark - 2);
    digits.erase(digits.find_last_not_of('0') + 1);
    // 0.35 prints as "3.500000e-01" with 7 digits; "35" remains, and the exponent is -1 + 1 - 2 =
    // -2.
    return {value < 0, digits, ParseInt(text.substr(mark + 1)) + 1 - static_cast<int>(digits.size())};
}

} // namespace

int ToInt(double value)
{
    return Saturate<int>(value);
}

int64_t ToLong(double value)
{
    return Saturate<int64_t>(value);
}

int RoundToInt(double value)
{
    return ToInt(std::nearbyint(value));
}

int FloorToInt(double value)
{
    return ToInt(std::floor(value));
}

int CeilToInt(double value)
{
    return ToInt(std::ceil(value));
}

DecimalDigits SignificantDigits(float value)
{
    return LeadingDigits(value, kFloatDigits);
}

DecimalDigits SignificantDigits(double value)
{
    return LeadingDigits(value, kDoubleDigits);
}

} // namespace engine

/*
 * Shortens numbers for display by working on their decimal digits as text, so big integers need no
 * conversion to a float. Every overload makes a string and ends in the one for text, which splits
 * off the sign and picks one of two styles by the game's constants. Digits that a unit stands for
 * are cut off, not rounded.
 */
#include "foundation/ActionExtension.h"

#include "data/tables/AppConst.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"

#include <cmath>

namespace Pelcro::ActionExtension {
namespace {

// By power of 1000. Beyond the last, the leading digits just grow.
constexpr std::array<std::string_view, 20> Units = {"",   "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee",
                                                    "ff", "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo"};
constexpr size_t kGroup = 3;
constexpr std::string_view kWholeNumber = "0";

// A number that went wrong somewhere upstream still writes as a number.
template <class Float>
std::string WholeNumberText(Float number)
{
    return std::isfinite(number) ? ToText(number, kWholeNumber) : "0";
}

// The smallest unit that leaves no more than so many digits in front.
size_t UnitFor(size_t length, size_t mostLeading)
{
    // Adding kGroup - 1 rounds the division up. With 8 digits and at most 6 in front, (8 - 6 + 2)
    // / 3 = 1 unit; 10 digits need 2. The min keeps the index inside Units.
    return length <= mostLeading ? 0 : std::min((length - mostLeading + kGroup - 1) / kGroup, Units.size() - 1);
}

std::string WithCommas(std::string_view digits)
{
    std::string text(digits);
    // Working from the right leaves the positions still to come unshifted: 1234567 becomes
    // 1234,567 and then 1,234,567.
    for (size_t at = text.size(); at > kGroup; at -= kGroup)
        text.insert(at - kGroup, 1, ',');
    return text;
}

std::string GroupedStyle(std::string_view digits)
{
    // Up to six digits stay in front, so 123456 is written 123,456 and 12345678 becomes 12,345K.
    const size_t unit = UnitFor(digits.size(), 2 * kGroup);
    return WithCommas(digits.substr(0, digits.size() - unit * kGroup)).append(Units[unit]);
}

std::string DecimalStyle(std::string_view digits)
{
    const size_t unit = UnitFor(digits.size(), kGroup);
    if (unit == 0)
        return std::string(digits);
    // 1234567 takes two units, which leaves one leading digit and gives 1.23M or 1.2M. A unit
    // covers at least three digits, so there are always enough for the decimal places.
    const size_t leading = digits.size() - unit * kGroup;
    const size_t places = Constants().goldDisplayLength == 1 ? 2 : 1;
    return Format("{0}.{1}{2}", digits.substr(0, leading), digits.substr(leading, places), Units[unit]);
}

} // namespace

std::string GetLongString(const BigInt& number)
{
    return GetLongString(number.ToString());
}

std::string GetLongString(int number)
{
    return GetLongString(std::to_string(number));
}

std::string GetLongString(int64_t number)
{
    return GetLongString(std::to_string(number));
}

std::string GetLongString(const Decimal& number)
{
    return GetLongString(ToText(number, kWholeNumber));
}

std::string GetLongString(double number)
{
    return GetLongString(WholeNumberText(number));
}

std::string GetLongString(float number)
{
    return GetLongString(WholeNumberText(number));
}

std::string GetLongString(std::string_view number)
{
    // The sign must go before the digits are counted, or it would pass for one of them. Removing
    // every minus also makes sure that the call recurses only once.
    if (number.starts_with('-'))
        return '-' + GetLongString(ReplaceAll(number, "-", ""));
    return Constants().goldLengthShow != 0 ? GroupedStyle(number) : DecimalStyle(number);
}

std::string ComputeIndex(std::string_view digits)
{
    // Works like the grouped style but adds no unit, and drops at most two groups: 12345678
    // becomes 12,345. At least four digits remain after a cut, so the text is never emptied by it.
    digits.remove_suffix(std::min<size_t>(UnitFor(digits.size(), 2 * kGroup), 2) * kGroup);
    std::string text(digits);
    if (text.size() > kGroup)
        text.insert(text.size() - kGroup, 1, ',');
    return text;
}

} // namespace Pelcro::ActionExtension

/*
 * Writes values as text and fills composite formats. FormatList finds the items, FillItem picks
 * the argument an item names, and FormatArg::Text sends the held value to the TextOf overload for
 * its type. With a number format, the number becomes decimal digits and an exponent, the format
 * becomes a Layout, and Write joins the two, so exact and floating-point numbers share one
 * rounding rule.
 */
#include "engine/core/Format.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace engine {
namespace {

// How a number format wants a number written.
struct Layout {
    // With 0 here a value below one shows no whole digit: 0.5 under "#.0" is ".5".
    int leastWhole = 1;
    int leastPlaces = 0;
    int mostPlaces = 0;
    bool grouped = false;
    bool percent = false;
};

int CountOf(std::string_view text, char character)
{
    return static_cast<int>(std::ranges::count(text, character));
}

Layout PictureLayout(std::string_view picture)
{
    // Without a point, find gives npos: whole takes the full picture and places stays empty.
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view places = picture.substr(whole.size());
    return {.leastWhole = CountOf(whole, '0'),
            .leastPlaces = CountOf(places, '0'),
            .mostPlaces = CountOf(places, '0') + CountOf(places, '#'),
            .grouped = CountOf(whole, ',') > 0,
            .percent = picture.ends_with('%')};
}

Layout ParseLayout(std::string_view format)
{
    if (format.find_first_not_of("0#.,%") == std::string_view::npos)
        return PictureLayout(format);
    constexpr int kUsualPlaces = 2;
    const std::string_view digits = format.substr(1);
    // The limit of two digits also keeps out signs and spaces, which TryParseInt would accept.
    if (digits.empty() || (IsDigits(digits) && digits.size() <= 2)) {
        // An empty count does not parse, so "F" means "F2".
        const int count = TryParseInt(digits).value_or(kUsualPlaces);
        // Clears the bit that sets small letters apart, so "f1" works as "F1".
        switch (format[0] & ~('a' - 'A')) {
        case 'D': return {.leastWhole = digits.empty() ? 1 : std::max(count, 1)};
        case 'F': return {.leastPlaces = count, .mostPlaces = count};
        case 'N': return {.leastPlaces = count, .mostPlaces = count, .grouped = true};
        case 'P': return {.leastPlaces = count, .mostPlaces = count, .grouped = true, .percent = true};
        default: break;
        }
    }
    throw FormatError(fmt::format("unknown number format '{}'", format));
}

// The digits of the number's size times 10^places, rounded half away from zero.
std::string ScaledDigits(const DecimalDigits& number, int places)
{
    // Below zero, the shift counts the digits to cut off; otherwise it counts the zeros to append.
    const int shift = number.exponent + places;
    const BigInt size = BigInt::Parse(number.digits);
    const BigInt unit = BigInt::Pow(10, std::abs(shift));
    // The size has no sign, so adding half a unit rounds away from zero. 35 x 10^-2 to one place
    // has shift -1 and gives (35 + 5) / 10 = 4.
    return (shift >= 0 ? size * unit : (size + unit / 2) / unit).ToString();
}

// Works on one run of digits and splits it at the point last: 12345 x 10^-1 under "N1" stays
// "12345", splits into "1234" and "5", and ends as "1,234.5".
std::string Write(const DecimalDigits& number, const Layout& layout)
{
    std::string text = ScaledDigits(number, layout.mostPlaces + (layout.percent ? 2 : 0));
    // Tested after rounding, so -0.04 under "F1" gives "0.0" without a minus. The lone 0 is
    // dropped so that the layout alone decides how many zeros show.
    const bool zero = text == "0";
    if (zero)
        text.clear();
    const auto least = static_cast<size_t>(layout.leastWhole) + layout.mostPlaces;
    // Guarantees at least mostPlaces digits, which the split below relies on: 5 x 10^-2 under "F2"
    // becomes "005", then "0" and "05". The min keeps the unsigned subtraction from wrapping.
    text.insert(0, least - std::min(least, text.size()), '0');

    std::string places = text.substr(text.size() - layout.mostPlaces);
    text.resize(text.size() - places.size());
    while (std::ssize(places) > layout.leastPlaces && places.back() == '0')
        places.pop_back();
    // Goes from right to left, so the positions still to come stay valid, and stops before 0, so
    // "123456" gets no leading comma.
    for (auto at = std::ssize(text) - 3; layout.grouped && at > 0; at -= 3)
        text.insert(at, 1, ',');
    return fmt::format("{}{}{}{}{}", number.negative && !zero ? "-" : "", text, places.empty() ? "" : ".", places,
                       layout.percent ? "%" : "");
}

std::string TextOf(std::string_view text, std::string_view /*format*/)
{
    return std::string(text);
}

template <class Exact>
std::string TextOf(const Exact& value, std::string_view format)
{
    std::string text = value.ToString();
    if (format.empty())
        return text;
    const size_t point = text.find('.');
    const int places = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    // The sign travels separately and the point becomes the exponent: -1.25 is passed on as "125"
    // with exponent -2.
    std::erase_if(text, [](char character) { return character == '-' || character == '.'; });
    return Write({value.Sign() < 0, text, -places}, ParseLayout(format));
}

template <std::floating_point Real>
std::string TextOf(const Real& value, std::string_view format)
{
    // NaN and the infinities must leave before SignificantDigits, which throws for them.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (!format.empty())
        return Write(SignificantDigits(value), ParseLayout(format));
    // Negative zero also equals 0, and loses its sign here.
    if (value == 0)
        return "0";
    return fmt::format("{:.{}G}", value, std::is_same_v<Real, float> ? kFloatDigits : kDoubleDigits);
}

std::string FillItem(std::string_view item, std::span<const FormatArg> values)
{
    const size_t colon = item.find(':');
    const auto index = TryParseInt(item.substr(0, colon));
    // The index is checked before use; the item "1:F1" needs at least two values.
    if (!index || *index < 0 || *index >= std::ssize(values))
        throw FormatError(fmt::format("the format item {{{}}} names no value", item));
    return values[*index].Text(colon == std::string_view::npos ? "" : item.substr(colon + 1));
}

} // namespace

std::string FormatArg::Text(std::string_view numberFormat) const
{
    return std::visit([&](const auto& value) { return TextOf(value, numberFormat); }, m_Value);
}

std::string ToText(const FormatArg& value, std::string_view numberFormat)
{
    return value.Text(numberFormat);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> values)
{
    std::string text;
    for (size_t at = 0; at < format.size(); ++at) {
        const char character = format[at];
        if (character != '{' && character != '}') {
            text += character;
        } else if (at + 1 < format.size() && format[at + 1] == character) {
            // Writes one brace of the pair and steps over the other.
            text += format[at++];
        } else {
            const size_t close = format.find('}', at);
            // A lone closing brace finds itself as close, so it needs its own test.
            if (character == '}' || close == std::string_view::npos)
                throw FormatError(fmt::format("stray brace in the format '{}'", format));
            text += FillItem(format.substr(at + 1, close - at - 1), values);
            // Resumes after the item, so braces inside a filled-in value are never read as items.
            at = close;
        }
    }
    return text;
}

} // namespace engine

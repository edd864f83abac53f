#pragma once

#include "engine/core/Decimal.h"

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

// Numbers as text, and composite formats such as "{0} of {1:F1}". None of it depends on the locale.
namespace engine {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Any value that a format can show. A text is borrowed, so an argument must not outlive its call.
class FormatArg {
public:
    template <class Whole>
    requires std::is_integral_v<Whole> || std::is_enum_v<Whole> FormatArg(Whole value)
        : m_Value(BigInt(static_cast<int64_t>(value)))
    {
    }
    FormatArg(bool value) : m_Value(std::string_view(value ? "True" : "False")) {}
    FormatArg(float value) : m_Value(value) {}
    FormatArg(double value) : m_Value(value) {}
    FormatArg(const BigInt& value) : m_Value(value) {}
    FormatArg(const Decimal& value) : m_Value(value) {}
    FormatArg(const char* text) : m_Value(std::string_view(text)) {}
    FormatArg(std::string_view text) : m_Value(text) {}
    FormatArg(const std::string& text) : m_Value(std::string_view(text)) {}

    std::string Text(std::string_view numberFormat) const;

private:
    std::variant<std::string_view, BigInt, Decimal, float, double> m_Value;
};

// A value's text. With no format a float shows up to 7 significant digits ("0.35", "2", "1E-05") and a double 15.
// The number formats round half away from zero:
//     "F1" fixed places    "N0" with thousands commas    "P0" percent, as "35%"    "D2" an integer, padded
//     "0", "00", "0.0", "0.##" pictures, in which 0 is a digit always shown and # one shown when it counts
std::string ToText(const FormatArg& value, std::string_view numberFormat = {});

// Fills the items {index} and {index:numberFormat}; "{{" and "}}" are braces. Values that no item names are ignored.
// Throws FormatError for a stray brace, an index without a value or an unknown number format.
std::string FormatList(std::string_view format, std::span<const FormatArg> values);

template <class... Values>
std::string Format(std::string_view format, const Values&... values)
{
    return FormatList(format, std::array<FormatArg, sizeof...(Values)>{FormatArg(values)...});
}

} // namespace engine

/*
 * Splits, trims, replaces and parses text, and handles UTF-8 at the level of bytes. The parsing
 * calls share TryParse, which yields nothing on failure, and Parse, which turns that into an
 * exception.
 */
#include "engine/core/Strings.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view kSpaces = " \t\r\n\f\v";

// Moves only the 26 ASCII letters, so the bytes of longer UTF-8 characters pass unchanged.
std::string ShiftLetters(std::string_view text, char from, char to)
{
    std::string result(text);
    for (char& letter : result) {
        if (letter >= from && letter <= from + ('z' - 'a'))
            letter = static_cast<char>(letter - from + to);
    }
    return result;
}

template <class Number>
std::optional<Number> TryParse(std::string_view text)
{
    text = Trim(text);
    // from_chars takes no plus sign. "+-5" keeps its plus and so fails, instead of being read as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12a" fails. The finite test turns away "inf" and "nan",
    // which from_chars reads as floating-point values.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <class Number>
Number Parse(std::string_view text)
{
    if (const auto value = TryParse<Number>(text))
        return *value;
    throw std::invalid_argument(
        fmt::format("'{}' is not a {}number in range", text, std::is_integral_v<Number> ? "whole " : ""));
}

} // namespace

List<std::string> Split(std::string_view text, char separator)
{
    List<std::string> parts;
    // Empty parts are kept: "a,,b" gives three parts, and an empty text gives one empty part.
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.emplace_back(text);
    return parts;
}

List<std::string> Words(std::string_view text)
{
    List<std::string> words;
    // Trimming before each round puts a word at the front, so no word is empty and the text
    // shrinks every time.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size())))
        words.emplace_back(text.substr(0, text.find_first_of(kSpaces)));
    return words;
}

std::string Join(std::span<const std::string> parts, std::string_view separator)
{
    return fmt::format("{}", fmt::join(parts, separator));
}

std::string_view Trim(std::string_view text)
{
    // For text that is all spaces the search gives npos, which min cuts down to the size.
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
    // If nothing is left, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

std::string ToLower(std::string_view text)
{
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text)
{
    return ShiftLetters(text, 'a', 'A');
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty search text would match at 0 forever, so it ends the loop at once. Replacements are
    // not searched again: "aaa" with "aa" turned into "a" gives "aa".
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool IsDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<int> TryParseInt(std::string_view text)
{
    return TryParse<int>(text);
}

int ParseInt(std::string_view text)
{
    return Parse<int>(text);
}

std::optional<int64_t> TryParseLong(std::string_view text)
{
    return TryParse<int64_t>(text);
}

int64_t ParseLong(std::string_view text)
{
    return Parse<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text)
{
    return TryParse<float>(text);
}

float ParseFloat(std::string_view text)
{
    return Parse<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text)
{
    return TryParse<double>(text);
}

double ParseDouble(std::string_view text)
{
    return Parse<double>(text);
}

int CharacterCount(std::string_view text)
{
    // Skips UTF-8 continuation bytes, whose top bits are 10, so a character of three bytes counts
    // once.
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

void AppendUtf8(std::string& text, char32_t character)
{
    constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Each comparison passed adds one byte after the lead: U+20AC passes two and becomes E2 82 AC.
    int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeadMarks[following] | character >> (6 * following));
    // The count drops before the body runs, so the last byte takes the lowest six bits with no
    // shift.
    while (following-- > 0)
        text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
}

} // namespace engine

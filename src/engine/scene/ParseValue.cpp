/*
 * Turns attribute text into numbers, vectors, rectangles, colours and lists, and throws
 * std::invalid_argument quoting the text when it does not fit. Scalar numbers go through one
 * strict reader. Values made of several numbers are first split into words, each read as a float,
 * and then checked for their count. Booleans are looked up by position in a list of words, as
 * enumerations are.
 */
#include "engine/scene/ParseValue.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

[[noreturn]] void Reject(std::string_view text, std::string_view expected)
{
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

// Succeeds only if the number takes up the whole text, so "12px" and "" both fail. A number too
// large for its type fails too.
template <class Number, class... Base>
bool ReadNumber(std::string_view text, Number& value, Base... base)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size();
}

template <class Number>
void ParseNumber(std::string_view text, Number& value)
{
    // from_chars accepts "inf" and "nan" for floating types, so these have to be turned away
    // separately.
    if (!ReadNumber(text, value) || !std::isfinite(static_cast<double>(value)))
        Reject(text, std::is_integral_v<Number> ? "a whole number" : "a number");
}

std::vector<float> Numbers(std::string_view text)
{
    std::vector<float> numbers;
    ParseValue(text, numbers);
    return numbers;
}

} // namespace

void ParseValue(std::string_view text, bool& value)
{
    // "false" is at position 0 and "true" at 1; another word, even "1", throws inside IndexOfWord.
    value = IndexOfWord("false, true", text) == 1;
}

void ParseValue(std::string_view text, int& value)
{
    ParseNumber(text, value);
}

void ParseValue(std::string_view text, int64_t& value)
{
    ParseNumber(text, value);
}

void ParseValue(std::string_view text, float& value)
{
    ParseNumber(text, value);
}

void ParseValue(std::string_view text, double& value)
{
    ParseNumber(text, value);
}

void ParseValue(std::string_view text, std::string& value)
{
    value = text;
}

void ParseValue(std::string_view text, Vec2& value)
{
    const std::vector<float> numbers = Numbers(text);
    if (numbers.empty() || numbers.size() > 2)
        Reject(text, "one or two numbers");
    // With a single number, front and back are the same element, so "3" gives {3, 3}.
    value = {numbers.front(), numbers.back()};
}

void ParseValue(std::string_view text, Rect& value)
{
    const std::vector<float> numbers = Numbers(text);
    if (numbers.size() != 4)
        Reject(text, "four numbers");
    value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void ParseValue(std::string_view text, Color& value)
{
    uint32_t digits = 0;
    // The size test comes first, so front() never meets an empty text and at most eight hex digits
    // reach the 32-bit number.
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#' || !ReadNumber(text.substr(1), digits, 16))
        Reject(text, "a colour");
    // Six digits get an opaque alpha: "#ff8000" reads as 0xff8000 and becomes 0xff8000ff, whose
    // upper 24 bits are the colour and whose low byte is the alpha.
    const uint32_t rgba = text.size() == 7 ? digits << 8 | 255 : digits;
    value = Color::Hex(static_cast<int>(rgba >> 8)).WithAlpha(static_cast<float>(rgba & 255) / 255);
}

void ParseValue(std::string_view text, std::vector<Vec2>& values)
{
    const std::vector<float> numbers = Numbers(text);
    if (numbers.size() % 2 != 0)
        Reject(text, "a list of points");
    // Cleared only after the text has parsed and paired up, so a failure leaves the old points in
    // place.
    values.clear();
    for (size_t i = 0; i < numbers.size(); i += 2)
        values.emplace_back(numbers[i], numbers[i + 1]);
}

std::vector<std::string_view> SplitWords(std::string_view text)
{
    constexpr std::string_view kSeparators = " ,\t\r\n";
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(kSeparators); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(kSeparators, start);
        // For the last word end is npos; substr clamps the length, and the search from npos below
        // ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kSeparators, end);
    }
    return words;
}

size_t IndexOfWord(std::string_view words, std::string_view word)
{
    const std::vector<std::string_view> list = SplitWords(words);
    const auto found = std::find(list.begin(), list.end(), word);
    if (found == list.end())
        Reject(word, fmt::format("one of {}", words));
    return static_cast<size_t>(found - list.begin());
}

} // namespace engine

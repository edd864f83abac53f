#include "engine/motion/KeyText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::vector<std::string_view> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

float ToNumber(std::string_view word)
{
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", word));
    return number;
}

KeyText ReadKey(std::string_view text)
{
    KeyText key;
    const size_t colon = text.find(':');
    if (colon != text.npos) {
        const auto time = Split(text.substr(0, colon), kBlanks);
        if (time.size() != 1)
            throw std::invalid_argument(fmt::format("the key \"{}\" needs one time", text));
        key.time = ToNumber(time[0]);
    }
    key.words = Split(colon == text.npos ? text : text.substr(colon + 1), kBlanks);
    if (key.words.empty())
        throw std::invalid_argument(fmt::format("the key \"{}\" has no value", text));
    if (key.words.size() > 1 && key.words.back()[0] >= 'A' && key.words.back()[0] <= 'Z') {
        key.ease = ParseEase(key.words.back());
        key.words.pop_back();
    }
    return key;
}

} // namespace

float KeyText::Number(size_t word) const
{
    if (word >= words.size())
        throw std::invalid_argument(fmt::format("the key at {} needs {} numbers", time, word + 1));
    return ToNumber(words[word]);
}

std::vector<KeyText> SplitKeys(std::string_view text)
{
    std::vector<KeyText> keys;
    for (const std::string_view piece : Split(text, ",")) {
        KeyText key = ReadKey(piece);
        if (!keys.empty() && key.time <= keys.back().time)
            throw std::invalid_argument(fmt::format("the keys \"{}\" are not in order of time", text));
        keys.push_back(std::move(key));
    }
    return keys;
}

} // namespace engine

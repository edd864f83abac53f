#pragma once

#include "engine/core/Geometry.h"
#include "engine/reactive/Observable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// How the text of a template's attribute becomes a value; malformed text throws. To make another type usable as a
// field, declare a ParseValue for it in its own namespace.
namespace engine {

void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, int64_t& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, double& value);
void ParseValue(std::string_view text, std::string& value);
// "x y", or one number for both.
void ParseValue(std::string_view text, Vec2& value);
// "minX minY maxX maxY".
void ParseValue(std::string_view text, Rect& value);
// "#rrggbb" or "#rrggbbaa".
void ParseValue(std::string_view text, Color& value);
// "x y, x y, ...".
void ParseValue(std::string_view text, std::vector<Vec2>& values);

// The words of a text, which blanks or commas separate.
std::vector<std::string_view> SplitWords(std::string_view text);

template <class T>
void ParseValue(std::string_view text, std::vector<T>& values)
{
    values.clear();
    for (const std::string_view word : SplitWords(text))
        ParseValue(word, values.emplace_back());
}

template <class T>
void ParseValue(std::string_view text, Observable<T>& observable)
{
    T value{};
    ParseValue(text, value);
    observable = value;
}

// The position of a word in a list of words; throws when it is not there.
size_t IndexOfWord(std::string_view words, std::string_view word);

} // namespace engine

// Lets templates give an enumeration by its members' names. Write it after the enumeration, in the same namespace.
#define TEMPLATE_ENUM(Enum, ...)                                                                                       \
    inline void ParseValue(std::string_view text, Enum& value)                                                         \
    {                                                                                                                  \
        using enum Enum;                                                                                               \
        constexpr Enum members[] = {__VA_ARGS__};                                                                      \
        value = members[::engine::IndexOfWord(#__VA_ARGS__, text)];                                                    \
    }                                                                                                                  \
    static_assert(true)

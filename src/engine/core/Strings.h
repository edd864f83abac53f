#pragma once

#include "engine/core/List.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Small text helpers. Case and spaces are those of ASCII, whatever the locale.
namespace engine {

// Split keeps empty parts, so it gives at least one. Words splits at spaces and keeps none.
List<std::string> Split(std::string_view text, char separator);
List<std::string> Words(std::string_view text);
std::string Join(std::span<const std::string> parts, std::string_view separator);

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// True for one or more decimal digits and nothing else.
bool IsDigits(std::string_view text);

// The whole text must be the number, but for a sign and surrounding spaces.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// The same, throwing std::invalid_argument.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

// UTF-8: the number of characters in a text, and appending one.
int CharacterCount(std::string_view text);
void AppendUtf8(std::string& text, char32_t character);

} // namespace engine

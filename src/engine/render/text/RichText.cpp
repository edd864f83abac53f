/*
 * Turns a marked-up UTF-8 string into a flat list of characters that carry their own size and
 * colour. ParseRichText eats the string from the front through one shared view: at each position
 * it tries a tag, then an icon, then a plain character, and whichever matches removes its own
 * bytes. A tag that does not parse removes nothing, so it falls through and comes out as ordinary
 * text. Open tags sit on two stacks, and a character takes the top of each.
 */
#include "engine/render/text/RichText.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kObject = 0xFFFC;
constexpr char32_t kLastCharacter = 0x10FFFF;
// Halves of pairs in UTF-16, never characters of their own.
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr unsigned kLargestSize = 500;

// A sequence longer than it needs to be, or one that spells a surrogate or lies beyond Unicode, is as broken as a
// stray byte. A newline spelt the long way round must not break a line.
bool IsValid(char32_t character, int length)
{
    // By the number of bytes.
    static constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    // The length must be 2 to 4. The bytes C0 8A would decode to 0x0A, but two bytes must give at
    // least 0x80, so they are refused.
    return character >= kSmallest.at(length) && (character < kFirstSurrogate || character > kLastSurrogate) &&
           character <= kLastCharacter;
}

char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = std::uint8_t(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: 0 is ASCII, 1 is a continuation byte without
    // a start. C3 A9 has length 2: 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 is 0xE9.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and is read next on its own, so an
        // "A" after a lone C3 survives.
        if (text.empty() || std::countl_one(std::uint8_t(text.front())) != 1)
            return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return IsValid(character, length) ? character : kReplacement;
}

std::optional<unsigned> WholeNumber(std::string_view digits, int base)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // No digits or too large a value is an error, and end stops at the first foreign character, so
    // "12px" gives nothing rather than 12.
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

std::optional<Color> TagColor(std::string_view value)
{
    static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
        {"red", "#e8483f"},    {"green", "#4fae2f"}, {"blue", "#3b9de0"}, {"yellow", "#ffd23f"},
        {"orange", "#f59a23"}, {"white", "#ffffff"}, {"grey", "#808080"}, {"black", "#000000"}};
    for (const auto& [name, code] : kNamed) {
        if (value == name)
            value = code;
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9))
        return std::nullopt;
    const auto number = WholeNumber(value.substr(1), 16);
    if (!number)
        return std::nullopt;
    // Six digits get full opacity: #e8483f becomes 0xE8483FFF, whose top byte makes red 232 / 255.
    const unsigned rgba = value.size() == 7 ? *number << 8 | 0xFF : *number;
    const auto channel = [&](int shift) { return float(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// The tags that are open at one point of a text.
struct OpenTags {
    // Takes the tag that the text starts with, if it does.
    bool Take(std::string_view& text)
    {
        const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag)
    {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) {
            const auto color = TagColor(value);
            if (color)
                colors.push_back(*color);
            return color.has_value();
        }
        if (tag.starts_with("size=")) {
            // Zero also stands for an unreadable number. It must not be pushed, since a size of 0
            // means no size tag.
            const unsigned size = WholeNumber(value, 10).value_or(0);
            if (size == 0 || size > kLargestSize)
                return false;
            sizes.push_back(float(size));
            return true;
        }
        if (tag == "/color" && !colors.empty())
            colors.pop_back();
        if (tag == "/size" && !sizes.empty())
            sizes.pop_back();
        // A closing tag is swallowed even when nothing was open.
        return tag == "/color" || tag == "/size";
    }

    // Kept apart from the sizes, so that closing a size leaves a later colour open.
    std::vector<Color> colors;
    std::vector<float> sizes;
};

int TakeIcon(std::string_view& text)
{
    if (text.size() < 3 || text[0] != '[' || text[1] < '1' || text[1] > '9' || text[2] != ']')
        return 0;
    const int icon = text[1] - '0';
    text.remove_prefix(3);
    return icon;
}

} // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text)
{
    std::vector<RichCharacter> characters;
    OpenTags tags;
    while (!text.empty()) {
        // Back to the loop's test, since the tag may have been the last thing in the text.
        if (tags.Take(text))
            continue;
        RichCharacter next;
        next.icon = TakeIcon(text);
        next.character = next.icon ? kObject : TakeCharacter(text);
        // Dropped, so that a Windows line end gives one newline.
        if (next.character == '\r')
            continue;
        if (next.character == '\t')
            next.character = ' ';
        if (!tags.sizes.empty())
            next.size = tags.sizes.back();
        if (!tags.colors.empty())
            next.color = tags.colors.back();
        characters.push_back(next);
    }
    return characters;
}

} // namespace engine

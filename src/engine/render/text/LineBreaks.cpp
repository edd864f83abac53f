/*
 * Decides where a line of mixed Chinese and Latin text may break; the first rule that applies
 * wins, spaces before punctuation and punctuation before script.
 */
#include "engine/render/text/LineBreaks.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』】〉”’…—～·％,.!?:;)]%";
constexpr std::u32string_view kNeverLast = U"（《「『【〈“‘([";

// The rarer characters lie beyond the basic plane, in the two planes from U+20000.
bool IsChinese(char32_t character)
{
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFFEF) || (character >= 0x20000 && character <= 0x3FFFF);
}

bool IsDigit(char32_t character)
{
    return character >= '0' && character <= '9';
}

} // namespace

bool CanBreakBetween(char32_t before, char32_t after)
{
    // A run of spaces stays with the word before it, so the break falls after its last space.
    if (IsBreakingSpace(after))
        return false;
    if (IsBreakingSpace(before))
        return true;
    if (kNeverFirst.find(after) != std::u32string_view::npos || kNeverLast.find(before) != std::u32string_view::npos)
        return false;
    // "-5" stays whole, while "well-known" may break after its hyphen.
    return IsChinese(before) || IsChinese(after) || before == U'—' || (before == '-' && !IsDigit(after));
}

bool IsBreakingSpace(char32_t character)
{
    return character == ' ' || character == U'\u3000';
}

} // namespace engine

#pragma once

#include <string>
#include <string_view>

// What the game's labels say, and the faults that they can show.
namespace playtest {

// The words of the label on an object or below it, tags and all. Fails if it is hidden.
std::string LabelText(std::string_view path);

// Fails if a shown label has the words that stand for a missing text.
void CheckLabelWords();
// Fails if a shown label overflows its box or lacks a glyph.
void CheckLabelLooks();

} // namespace playtest

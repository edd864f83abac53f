#pragma once

namespace engine {

// Whether a line may end between two characters: after a space or a hyphen, or next to a Chinese character, but never
// so that a closing mark starts a line or an opening one ends it.
bool CanBreakBetween(char32_t before, char32_t after);

// A space that may hang beyond the end of its line.
bool IsBreakingSpace(char32_t character);

} // namespace engine

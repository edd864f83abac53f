/*
 * Turns the catalogue's identifiers into text and back. The enum and the quoted text come from the
 * same macro, so an enumerator's value doubles as its word's position, and both lookups rest on
 * that shared order.
 */
#include "foundation/assets/ABName.h"

#include "engine/scene/ParseValue.h"
#include "foundation/assets/IAssetLoader.h"

// The # operator quotes its argument unexpanded, so QUOTE_WORDS(AB_NAMES) alone would give the
// text AB_NAMES. Going through QUOTE expands the list first. Both are variadic because the
// expanded list has commas in it.
#define QUOTE_WORDS(...) #__VA_ARGS__
#define QUOTE(...) QUOTE_WORDS(__VA_ARGS__)

namespace Pelcro {
namespace {

// The preprocessor turns the comments inside the list into blanks before quoting, so only names
// and commas end up in the text.
constexpr std::string_view kNames = QUOTE(AB_NAMES);

} // namespace

std::string_view NameOf(ABName name)
{
    // Split once, on the first call. The quoted text lives for the whole run, so views into it do
    // not go stale.
    static const std::vector<std::string_view> names = SplitWords(kNames);
    // A value cast from a number beyond the list makes at() throw std::out_of_range.
    return names.at(static_cast<size_t>(name));
}

void ParseValue(std::string_view text, ABName& value)
{
    // The word's position is the value: "shaders" is the third word, so it gives 2, which is
    // ABName::shaders.
    value = static_cast<ABName>(IndexOfWord(kNames, text));
}

// The name is copied into the string base, so a catalogue entry and a name built at run time reach
// the bundle cache as the same kind of key.
BundleName::BundleName(ABName name) : std::string(NameOf(name)) {}

} // namespace Pelcro

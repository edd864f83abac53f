/*
 * Splits key notation at its commas and reads a time, a value and an optional ease from each
 * piece. Values stay unparsed views, so the caller decides their type and must keep the text
 * alive.
 */
#include "engine/motion/KeyText.h"

#include "engine/scene/ParseValue.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {
namespace {

KeyText ReadKey(std::string_view text)
{
    KeyText key;
    if (const size_t colon = text.find(':'); colon != text.npos) {
        const auto time = SplitWords(text.substr(0, colon));
        ParseValue(time.size() == 1 ? time[0] : text, key.time);
        text.remove_prefix(colon + 1);
    }
    auto words = SplitWords(text);
    if (words.empty())
        throw std::invalid_argument(fmt::format("the key at {} has no value", key.time));
    // A capitalised last word is an ease only if a value remains before it; a lone word is the
    // value itself.
    if (words.size() > 1 && words.back()[0] >= 'A' && words.back()[0] <= 'Z') {
        ParseValue(words.back(), key.ease.emplace());
        words.pop_back();
    }
    // Spans from the first word to the last one left, so "0.5: 1 2 OutQuad" yields "1 2".
    key.value = {words.front().begin(), words.back().end()};
    return key;
}

} // namespace

std::vector<KeyText> SplitKeys(std::string_view text)
{
    std::vector<KeyText> keys;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(',', start), text.size());
        const KeyText key = ReadKey(text.substr(start, end - start));
        // Equal times fail too, as Curve divides by the difference. A key without a colon has time
        // 0, so it can only come first.
        if (!keys.empty() && key.time <= keys.back().time)
            throw std::invalid_argument(fmt::format("the keys \"{}\" are not in order of time", text));
        keys.push_back(key);
        // Steps over the comma. One trailing comma ends the loop, whereas an empty piece between
        // commas throws.
        start = end + 1;
    }
    return keys;
}

} // namespace engine

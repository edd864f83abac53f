/*
 * Edits text files in place around a marker. The edits go through Patch, which reads the whole
 * file, lets a lambda change the text in memory and writes it back only if the lambda found its
 * place. A missing file or marker is logged and leaves the file as it was, while a failed write
 * throws.
 */
#include "foundation/authoring/FileContextReplace.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

namespace Pelcro {
namespace {

constexpr size_t kNowhere = std::string::npos;

std::optional<std::string> Read(const std::string& path)
{
    std::optional<std::string> contents = Files::Read(path);
    if (!contents)
        Log::Error(path + "路径下文件不存在");
    return contents;
}

// `edit` changes the contents, or answers false if it cannot find its place.
template <class Edit>
void Patch(const std::string& path, std::string_view marker, Edit edit)
{
    std::optional<std::string> contents = Read(path);
    if (!contents)
        return;
    // Leaving before the write also drops whatever the edit had already changed in memory.
    if (!edit(*contents))
        return Log::Error(path + "中没有找到标致" + std::string(marker));
    if (const std::error_code error = Files::Replace(path, *contents))
        throw std::system_error(error, path);
}

} // namespace

FileContextReplace::FileContextReplace(std::string path) : m_Path(std::move(path))
{
    // The contents are not kept; this only reports a missing file early. Each edit reads the file
    // anew.
    Read(m_Path);
}

void FileContextReplace::WriteBelow(std::string_view marker, std::string_view text) const
{
    Patch(m_Path, marker, [&](std::string& contents) {
        // With a break before the first line and after the last, every line is between two.
        const std::string line = std::string(text) + '\n';
        // The marker must reach the end of its line, though other text may stand before it.
        const std::string markerLine = std::string(marker) + '\n';
        // An earlier copy of the line is taken out first, so running the same edit again does not
        // add a second.
        contents = ReplaceAll('\n' + contents + '\n', '\n' + line, "\n");
        const size_t place = contents.find(markerLine);
        if (place == kNowhere)
            return false;
        contents.insert(place + markerLine.size(), line);
        // Takes off the two added breaks. With marker "a" and text "x", "a\nb" has by now become
        // "\na\nx\nb\n" and ends as "a\nx\nb".
        contents = contents.substr(1, contents.size() - 2);
        return true;
    });
}

void FileContextReplace::Replace(std::string_view marker, std::string_view newText) const
{
    Patch(m_Path, marker, [&](std::string& contents) {
        // Looked for before the replacement, which removes the marker wherever it occurs.
        const bool found = contents.find(marker) != kNowhere;
        contents = ReplaceAll(contents, marker, newText);
        return found;
    });
}

void FileContextReplace::ReplaceBySymbo(const std::string& path, std::string_view marker, std::string_view newValue,
                                        char delimiter, std::optional<char> newDelimiter)
{
    Patch(path, marker, [&](std::string& contents) {
        const size_t place = contents.find(marker);
        // A failed search is passed along as kNowhere, so the one check on `close` covers the
        // marker and both delimiters.
        const size_t open = place == kNowhere ? kNowhere : contents.find(delimiter, place + marker.size());
        const size_t close = open == kNowhere ? kNowhere : contents.find(delimiter, open + 1);
        if (close == kNowhere)
            return false;
        const char quote = newDelimiter.value_or(delimiter);
        // The range takes in both delimiters, so they can change as well. With marker "version",
        // delimiter '"' and new value "1.1", the text version = "1.0" becomes version = "1.1".
        contents.replace(open, close + 1 - open, quote + std::string(newValue) + quote);
        return true;
    });
}

} // namespace Pelcro

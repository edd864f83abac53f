#pragma once

#include "foundation/Prelude.h"

#include <optional>
#include <string>
#include <string_view>

namespace Pelcro {

// Patches a text file in place. A missing file or marker is logged and changes nothing; a failed write throws.
class FileContextReplace {
public:
    explicit FileContextReplace(std::string path);

    // Puts the text on a new line below the line that ends with the marker, removing any earlier copy of it.
    void WriteBelow(std::string_view marker, std::string_view text) const;
    // Replaces every occurrence of the marker.
    void Replace(std::string_view marker, std::string_view newText) const;
    // Replaces the first delimited value after the marker, delimiters and all.
    static void ReplaceBySymbo(const std::string& path, std::string_view marker, std::string_view newValue,
                               char delimiter, std::optional<char> newDelimiter = {});

private:
    std::string m_Path;
};

} // namespace Pelcro

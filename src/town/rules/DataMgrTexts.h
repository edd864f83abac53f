#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// The text helpers that DataMgr inherits. They need no town.
class DataMgrTexts {
public:
    // Whole seconds from start to end; negative when the end is earlier.
    static int64_t GetDateDiffSeconds(DateTime timeStart, DateTime timeEnd);
    // A countdown: "02:03:04", "1D 02:03:04", and "00:00:00" once the end has come.
    static std::string GetDateDiff(DateTime timeStart, DateTime timeEnd);

    // Two texts side by side, each with its own colour, and in the second form its own size.
    static std::string GetColorfulText(std::string_view content_0, std::string_view color_0, std::string_view content_1,
                                       std::string_view color_1);
    static std::string GetColorfulText(std::string_view content_0, std::string_view color_0, int size_0,
                                       std::string_view content_1, std::string_view color_1, int size_1);
};

} // namespace Pelcro

#include "engine/platform/UserSettings.h"

#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

#include <sstream>

namespace engine::UserSettings {

// Far more than a few settings take. A larger file is taken for no settings, unread.
constexpr size_t kMostBytes = 64 * 1024;

std::string Get(std::string_view name)
{
    std::istringstream lines(Files::Read(Folders::Data() / "settings.conf", kMostBytes).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos && Trim(std::string_view(line).substr(0, equals)) == name)
            return std::string(Trim(std::string_view(line).substr(equals + 1)));
    }
    return {};
}

} // namespace engine::UserSettings

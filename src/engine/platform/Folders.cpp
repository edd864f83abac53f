/*
 * Works out the folders for the player's files and for the content, from the environment, the user
 * database and the place of the executable. Each of the two is looked for on first use and then
 * remembered, unless a setter has named it before.
 */
#include "engine/platform/Folders.h"

#include "engine/platform/BuildSettings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine::Folders {
namespace {

namespace fs = std::filesystem;

fs::path dataFolder;
fs::path assetsFolder;

// A relative path in one of these variables is to be ignored.
fs::path FromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    // Unset, empty and relative values all give an empty path, which callers take as absent.
    return value && *value == '/' ? value : "";
}

fs::path FindData()
{
    const fs::path base = FromEnvironment("XDG_DATA_HOME");
    return (base.empty() ? Home() / ".local/share" : base) / BuildSettings::kAppId;
}

fs::path FindAssets()
{
    std::error_code ignored;
    const fs::path programs = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path beside = programs / "assets";
    const fs::path installed = programs.parent_path() / "share" / BuildSettings::kAppId / "assets";
    // For /usr/bin/game the second candidate is /usr/share/acorn-junction/assets. If neither
    // exists the answer is the folder beside the executable.
    return !fs::exists(beside, ignored) && fs::exists(installed, ignored) ? installed : beside;
}

} // namespace

fs::path Data()
{
    // Goes through SetData so that the folder is also created.
    if (dataFolder.empty())
        SetData(FindData());
    return dataFolder;
}

fs::path Assets()
{
    if (assetsFolder.empty())
        assetsFolder = FindAssets();
    return assetsFolder;
}

fs::path Home()
{
    if (fs::path home = FromEnvironment("HOME"); !home.empty())
        return home;
    // Without a usable HOME the user database decides, and the root folder is the last resort.
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

void SetData(fs::path folder)
{
    dataFolder = std::move(folder);
    // A folder that cannot be made shows up as failed writes, which their callers report.
    std::error_code ignored;
    fs::create_directories(dataFolder, ignored);
}

void SetAssets(fs::path folder)
{
    assetsFolder = std::move(folder);
}

} // namespace engine::Folders

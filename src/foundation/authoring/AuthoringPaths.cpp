/*
 * Builds the paths of the authoring tools' folders and creates most of them when asked, so that a
 * caller can write there at once. Most paths hang from the current directory, so the results
 * depend on where the process runs. The folders nest by calling one another, and asking for an
 * inner one creates the outer ones too.
 */
#include "foundation/authoring/AuthoringPaths.h"

#include "engine/platform/Folders.h"

#include <algorithm>

namespace Pelcro {
namespace {

namespace fs = std::filesystem;

// A folder that already exists is left alone, and a failure to create one throws. The path comes
// back as it was given, with its closing slash if it had one.
std::string Created(const fs::path& folder)
{
    fs::create_directories(folder);
    return folder;
}

} // namespace

std::string FilePath_EditorRootDirectory::GetOtherAssetsPath()
{
    // The closing slash is needed, since other methods append their folder names to this as plain
    // text.
    return Created(fs::current_path() / "OtherAssets/");
}

std::string FilePath_EditorRootDirectory::GetBackUpPath()
{
    return Created(fs::current_path() / "BackUp/");
}

std::string FilePath_EditorRootDirectory::GetExportPath()
{
    return Created(fs::current_path() / "Export/");
}

std::string FilePath_EditorRootDirectory::GetTempFilesPath()
{
    return Created(GetOtherAssetsPath() + "TempFiles/");
}

std::string FilePath_EditorRootDirectory::GetExclePath()
{
    return Created(GetOtherAssetsPath() + "Excle/");
}

std::string FilePath_EditorRootDirectory::GetDefaultExclePath()
{
    return Created(GetExclePath() + "A_Default");
}

std::string FilePath_EditorRootDirectory::GetAndroidExclePath()
{
    return Created(GetExclePath() + "Android");
}

std::string FilePath_EditorRootDirectory::GetIOSExclePath()
{
    return Created(GetExclePath() + "iOS");
}

std::string FilePath_EditorRootDirectory::GetCurExclePath()
{
    // One regular file directly in the Android folder is enough to choose it; subfolders don't
    // count. Asking for the path creates the folder first, so the iterator has something to open.
    const bool hasFiles = std::ranges::any_of(fs::directory_iterator(GetAndroidExclePath()),
                                              [](const fs::directory_entry& entry) { return entry.is_regular_file(); });
    return hasFiles ? GetAndroidExclePath() : GetDefaultExclePath();
}

std::string FilePath_AutoExport::GetKeyStorePath()
{
    return Created(FilePath_EditorRootDirectory::GetOtherAssetsPath() + "KeyStore");
}

std::string FilePath_AutoExport::GetSettingPath()
{
    return Created("Assets/Pelcro/Editor/AutoExportSetting/");
}

std::string FilePath_DownLoadJsonData::GetJsonDatasPath()
{
    // Neither this path nor the export path below is created here.
    return std::string(kRoot) + "/JsonDatas";
}

std::string FilePath_DownLoadJsonData::GetExportPath()
{
    return Folders::Home() / "Desktop" / "DownLoadJsonData";
}

} // namespace Pelcro

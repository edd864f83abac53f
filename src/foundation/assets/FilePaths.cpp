/*
 * Answers where streamed assets and bundles lie and which platform this build is for, asking the
 * engine afresh on each call and keeping nothing here.
 */
#include "foundation/assets/FilePaths.h"

#include "engine/assets/Assets.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Folders.h"

namespace Pelcro {

std::string FilePath_PlatformPath::GetStreamingAssetPath()
{
    return Folders::Assets();
}

std::string FilePath_PlatformPath::GetRunTimePlatformName()
{
    return std::string(BuildSettings::kPlatformName);
}

std::string FilePath_AB_Res::GetAssetBundleDirPath()
{
    return Assets::BundleFolder() / "";
}

} // namespace Pelcro

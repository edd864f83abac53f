#pragma once

#include "foundation/Prelude.h"

#include <string>
#include <string_view>

// Where the bundles are while the game runs, and how an asset project lays out what goes into them.
namespace Pelcro {

struct FilePath_PlatformPath {
    static std::string GetStreamingAssetPath();
    static std::string GetRunTimePlatformName();
};

struct FilePath_AB_Res {
    // Ends in a slash.
    static std::string GetAssetBundleDirPath();

    // The asset project's root, and the names of the folders within it.
    static constexpr std::string_view kRoot = "Assets/AssetBundleRes";
    static constexpr std::string_view kSkeletons = "SkeletonAssets";
    static constexpr std::string_view kOneAssetABundle = "SinglePack";
    static constexpr std::string_view kOneFolderABundle = "FolderPack";
    static constexpr std::string_view kShared = "AllShareAssets";
    static constexpr std::string_view kFonts = "Fonts";
    static constexpr std::string_view kMaterials = "Materials";
    static constexpr std::string_view kShaders = "Shaders";
    static constexpr std::string_view kMeshFonts = "Mesh_Fonts";
    static constexpr std::string_view kAtlases = "SpriteAtlas";
    static constexpr std::string_view kJson = "JsonDatas";
    static constexpr std::string_view kTables = "GameDatas";
    static constexpr std::string_view kLanguages = "LanguageDatas";
    static constexpr std::string_view kSounds = "Sounds";

    static constexpr std::string_view kAtlasSuffix = "Atlas";
    static constexpr std::string_view kTextSuffix = ".txt";
};

} // namespace Pelcro

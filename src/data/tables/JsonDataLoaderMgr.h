#pragma once

#include "foundation/Singleton.h"

namespace Pelcro {

// Fills the 87 tables from their JSON texts, in the order of their names. The first that fails throws, by name.
class LocalJsonDataLoader {
public:
    // Table Level is the asset "Level_Data" in the bundle "level_data". One bundle is open at a time.
    static void LoadInAssetBundle();

    // For trying out numbers without a content build: it is the file Level_Data.txt in this folder.
    static constexpr const char* kEditorFolder = "Assets/AssetBundleRes/JsonDatas/GameDatas";
    static void LoadInEditor();
};

// The start-up step that loads the tables.
class JsonDataLoaderMgr : public Singleton<JsonDataLoaderMgr> {
public:
    // Loads by the asset manager's mode. There is no game without its tables, so a bad one ends the process.
    void LoadGameData();
};

} // namespace Pelcro

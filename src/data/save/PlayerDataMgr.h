#pragma once

#include "data/save/PlayerData.h"

#include <filesystem>

namespace Pelcro {

// Where the two save files are.
struct FilePath_PlayerData {
    static std::filesystem::path PlayerDataFolder();
    static std::filesystem::path PlayerDataFilePath();
    static std::filesystem::path PlayerData_MD5_FilePath();
};

// The companion file: which version wrote the data file, and when. Only the version is ever read.
struct MD5_File_Data {
    std::string MD5_STR;
    std::string GameVersion;
    DateTime LastSaveDateTime;

    FIELD_LIST(MD5_File_Data, MD5_STR, GameVersion, LastSaveDateTime)
};

// Holds the live player, and moves it between memory and the save files.
class PlayerDataMgr {
public:
    static std::unique_ptr<Pelcro::PlayerData> PlayerData;

    // Loads the save, upgrades it or starts a new one. It comes after the tables, the goods and the language.
    // An unreadable save is moved aside, and one that needs repair is copied first; failing that, the game stops.
    static void InitPlayerData();
    static void CreateNewData();

    // Writes both files. A failure leaves the last save as it was, is told on standard error, and gives false.
    static bool SaveData();

    // Describes the data file now on disk. Throws if that cannot be read.
    static MD5_File_Data CreateMD5_Data();
};

} // namespace Pelcro

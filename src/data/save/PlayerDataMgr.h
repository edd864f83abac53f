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

// The companion file: the data file's digest, which version wrote it, and when. The time is never read.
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
    // A save that does not parse is moved aside, and one that is damaged or needs repair is copied first; failing
    // that, or when the file cannot be read at all, the game stops.
    static void InitPlayerData();
    static void CreateNewData();

    // Writes both files, or neither. A failure leaves the last save as it was, is told on standard error and to the
    // player, and gives false. Only a companion that cannot be put in place once its draft is written leaves the new
    // data file, with the draft that vouches for it, for the next start to finish.
    static bool SaveData();

    // Describes the data file now on disk. Throws if that cannot be read.
    static MD5_File_Data CreateMD5_Data();
};

} // namespace Pelcro

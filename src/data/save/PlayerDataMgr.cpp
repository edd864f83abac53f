#include "data/save/PlayerDataMgr.h"

#include "data/Player.h"
#include "data/StartUpFailure.h"
#include "data/save/DiffGameVersion.h"
#include "data/save/SaveRepair.h"
#include "engine/core/Log.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "foundation/EncryptHelp.h"
#include "foundation/SerializHelp.h"

#include <fmt/format.h>

namespace Pelcro {
namespace {

namespace fs = std::filesystem;

// A link that leads nowhere, or a file that we may not look at, is still something to keep.
bool IsFree(const fs::path& file)
{
    std::error_code ignored;
    return fs::symlink_status(file, ignored).type() == fs::file_type::not_found;
}

// A name beside a file that nothing has yet: "PlayerData.data.unreadable-1". Empty if there is none to be had.
fs::path SpareName(const fs::path& file, std::string_view reason)
{
    constexpr int kMostKept = 10'000;
    for (int number = 1; number <= kMostKept; ++number)
        if (fs::path name = fmt::format("{}.{}-{}", file.string(), reason, number); IsFree(name))
            return name;
    return {};
}

// An unreadable save may yet be rescued, so it is kept under another name.
void MoveAside(const fs::path& file)
{
    const fs::path kept = SpareName(file, "unreadable");
    std::error_code error;
    fs::rename(file, kept, error);
    if (error)
        StopStartUp(fmt::format("the save {} can be neither read nor moved aside", file.string()));
    Log::Report(fmt::format("The save cannot be read. It is kept as {}, and a new game begins.", kept.string()));
}

// A repair is a guess, so the file that needed it is kept as it was.
void CopyAside(const fs::path& file)
{
    const fs::path kept = SpareName(file, "damaged");
    const std::optional<std::string> bytes = Files::Read(file);
    if (kept.empty() || !bytes || Files::Replace(kept, *bytes))
        StopStartUp(fmt::format("the save {} is damaged, and no copy of it can be kept", file.string()));
    Log::Report(fmt::format("The save was damaged and has been repaired. The original is kept as {}.", kept.string()));
}

// The companion comes second, so that it never vouches for a data file that was not written.
bool WriteFiles()
{
    const fs::path file = FilePath_PlayerData::PlayerDataFilePath();
    std::string reason;
    if (!SerializHelp::SerializeFile(file, Player(), &reason)) {
        Log::Report(fmt::format("The game could not be saved to {}: {}", file.string(), reason));
        return false;
    }
    try {
        const fs::path companion = FilePath_PlayerData::PlayerData_MD5_FilePath();
        if (SerializHelp::SerializeFile(companion, PlayerDataMgr::CreateMD5_Data(), &reason))
            return true;
        Log::Report(fmt::format("The game is saved, but {} could not be written: {}", companion.string(), reason));
    } catch (const std::exception& error) {
        Log::Report(fmt::format("The game is saved, but the file could not be read back: {}", error.what()));
    }
    return false;
}

// Brings the loaded player up to date, and answers whether the companion names another version.
bool Upgrade()
{
    const auto companion =
        SerializHelp::DeserializeFileToObj<MD5_File_Data>(FilePath_PlayerData::PlayerData_MD5_FilePath());
    if (!companion) {
        Log::Error("校验MD5错误！");
        DiffGameVersion::FillMissingMembers(Player());
        return false;
    }
    if (companion->GameVersion == BuildSettings::Version())
        return false;
    DiffGameVersion::HandleDiffGameVersion(Player(), companion->GameVersion);
    return true;
}

} // namespace

fs::path FilePath_PlayerData::PlayerDataFolder()
{
    return Folders::Data();
}

fs::path FilePath_PlayerData::PlayerDataFilePath()
{
    return PlayerDataFolder() / "PlayerData.data";
}

fs::path FilePath_PlayerData::PlayerData_MD5_FilePath()
{
    return PlayerDataFolder() / "MD5_File.data";
}

std::unique_ptr<PlayerData> PlayerDataMgr::PlayerData;

void PlayerDataMgr::InitPlayerData()
{
    const fs::path file = FilePath_PlayerData::PlayerDataFilePath();
    if (IsFree(file)) {
        Log::Info("没有存档，创建新的玩家数据！");
        CreateNewData();
        return;
    }

    PlayerData = SerializHelp::DeserializeFileToObj<Pelcro::PlayerData>(file);
    if (!PlayerData) {
        Log::Error("读取玩家数据失败！创建新的玩家数据！");
        MoveAside(file);
        CreateNewData();
        return;
    }

    const bool upgraded = Upgrade();
    const bool repaired = RepairSave(Player());
    if (repaired)
        CopyAside(file);
    // Not SaveData: the timers have yet to catch up from the time that it would stamp over.
    if (upgraded || repaired)
        WriteFiles();
    Log::Info("读取玩家存档成功！");
}

void PlayerDataMgr::CreateNewData()
{
    PlayerData = Pelcro::PlayerData::NewPlayer();
    SaveData();
}

bool PlayerDataMgr::SaveData()
{
    Player().PlayerLostFocusTime = GameTimeStamp();
    return WriteFiles();
}

MD5_File_Data PlayerDataMgr::CreateMD5_Data()
{
    return {EncryptHelp::GetMD5HashFromFile(FilePath_PlayerData::PlayerDataFilePath()), BuildSettings::Version(),
            GameTimeStamp()};
}

} // namespace Pelcro

#include "data/save/PlayerDataMgr.h"

#include "data/Player.h"
#include "data/StartUpFailure.h"
#include "data/save/DiffGameVersion.h"
#include "engine/core/Log.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Clock.h"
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

// An unreadable save may yet be rescued, so it is kept under another name.
void MoveAside(const fs::path& file)
{
    constexpr int kMostKept = 10'000;
    for (int number = 1; number <= kMostKept; ++number) {
        const fs::path kept = fmt::format("{}.unreadable-{}", file.string(), number);
        if (!IsFree(kept))
            continue;
        std::error_code error;
        fs::rename(file, kept, error);
        if (error)
            break;
        Log::Report(fmt::format("The save cannot be read. It is kept as {}, and a new game begins.", kept.string()));
        return;
    }
    StopStartUp(fmt::format("The save {} can be neither read nor moved aside.", file.string()));
}

// The records that are held by pointer are never null, whatever a file says.
template <class Record>
bool HasNull(const OrderedMap<int, std::shared_ptr<Record>>& records)
{
    return std::ranges::any_of(records, [](const auto& entry) { return !entry.second; });
}

bool IsWhole(const PlayerData& player)
{
    return !player.achievementDicLv.Contains(nullptr) && !HasNull(player.isTaskDayID) &&
           !HasNull(player.playerTaskRandomDic) &&
           std::ranges::none_of(player.MapDatas, [](const auto& town) { return HasNull(town.second.Activitys); });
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

    auto loaded = SerializHelp::DeserializeFileToObj<Pelcro::PlayerData>(file);
    if (!loaded || !IsWhole(*loaded)) {
        Log::Error("读取玩家数据失败！创建新的玩家数据！");
        MoveAside(file);
        CreateNewData();
        return;
    }
    PlayerData = std::move(loaded);

    const auto companion =
        SerializHelp::DeserializeFileToObj<MD5_File_Data>(FilePath_PlayerData::PlayerData_MD5_FilePath());
    if (!companion) {
        Log::Error("校验MD5错误！");
        DiffGameVersion::FillMissingMembers(Player());
        return;
    }
    if (companion->GameVersion != BuildSettings::Version()) {
        DiffGameVersion::HandleDiffGameVersion(Player(), companion->GameVersion);
        // Not SaveData: the timers have yet to catch up from the time that it would stamp over.
        WriteFiles();
    }
    Log::Info("读取玩家存档成功！");
}

void PlayerDataMgr::CreateNewData()
{
    PlayerData = Pelcro::PlayerData::NewPlayer();
    SaveData();
}

bool PlayerDataMgr::SaveData()
{
    Player().PlayerLostFocusTime = Player().FirstTimeLogin ? Clock::Now() : GameTimeStamp();
    return WriteFiles();
}

MD5_File_Data PlayerDataMgr::CreateMD5_Data()
{
    return {EncryptHelp::GetMD5HashFromFile(FilePath_PlayerData::PlayerDataFilePath()), BuildSettings::Version(),
            GameTimeStamp()};
}

} // namespace Pelcro

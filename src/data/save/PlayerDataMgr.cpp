#include "data/save/PlayerDataMgr.h"

#include "data/Player.h"
#include "data/StartUpFailure.h"
#include "data/save/DiffGameVersion.h"
#include "data/save/SaveNotices.h"
#include "data/save/SaveRepair.h"
#include "engine/core/Log.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "foundation/EncryptHelp.h"
#include "foundation/LanguageMgr.h"
#include "foundation/SerializHelp.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Pelcro {
namespace {

namespace fs = std::filesystem;

constexpr TextKey kUnreadable{14, 61};
constexpr TextKey kNeitherReadNorMoved{14, 62};
constexpr TextKey kNoCopyKept{14, 63};
constexpr TextKey kMayNotBeRead{14, 64};
constexpr TextKey kNotAFile{14, 65};
constexpr TextKey kDiskCannotRead{14, 66};

// What the player is told of a save that stops the start, once the texts have been read, as they have in the game by
// the time that the save is.
template <typename... Arguments>
std::string Told(TextKey key, const Arguments&... arguments)
{
    return LanguageMgr::IsLoaded() ? LanguageMgr::GetTranstion(key, arguments...) : std::string();
}

// Why a file cannot be read: the usual reasons in the player's words, the rest in the system's.
std::string ReasonForReading(std::error_code error)
{
    if (!LanguageMgr::IsLoaded())
        return error.message();
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return LanguageMgr::GetTranstion(kMayNotBeRead);
    if (error == Files::NotARegularFile())
        return LanguageMgr::GetTranstion(kNotAFile);
    if (error == std::errc::io_error)
        return LanguageMgr::GetTranstion(kDiskCannotRead);
    return error.message();
}

// A link that leads nowhere, or a file that we may not look at, is still something to keep.
bool IsFree(const fs::path& file)
{
    std::error_code ignored;
    return fs::symlink_status(file, ignored).type() == fs::file_type::not_found;
}

// A name beside a file that nothing has yet: "PlayerData.data.unreadable-1". A copy is written through a draft, whose
// name must be free too. Empty if there is none to be had.
enum class Through { Renaming, Draft };
constexpr int kMostKept = 10'000;
fs::path SpareName(const fs::path& file, std::string_view reason, Through through)
{
    for (int number = 1; number <= kMostKept; ++number)
        if (fs::path name = fmt::format("{}.{}-{}", file.string(), reason, number);
            IsFree(name) && (through == Through::Renaming || IsFree(Files::DraftOf(name))))
            return name;
    return {};
}

// A save that was read but could not be made sense of may yet be rescued, so it is kept under another name.
void MoveAside(const fs::path& file)
{
    const fs::path kept = SpareName(file, "unreadable", Through::Renaming);
    std::error_code error;
    fs::rename(file, kept, error);
    if (error)
        StopStartUp(fmt::format("the save {} can be neither read nor moved aside", file.string()),
                    Told(kNeitherReadNorMoved, file.string()));
    Log::Report(fmt::format("The save cannot be read. It is kept as {}, and a new game begins.", kept.string()));
    SaveNotices::SetAside(kept);
}

// A damaged save that no later save could replace, as when the disk is full, is found damaged again at each start.
// The copy that an earlier start kept of the same bytes serves again, so that the copies do not fill the disk.
fs::path EarlierCopy(const fs::path& file, std::string_view bytes)
{
    for (int number = 1; number <= kMostKept; ++number) {
        fs::path name = fmt::format("{}.damaged-{}", file.string(), number);
        if (IsFree(name))
            break;
        if (Files::Read(name, SerializHelp::kMostBytes) == bytes)
            return name;
    }
    return {};
}

// A repair is a guess, and a damaged save may hold more than was read, so the file is kept as it was.
void CopyAside(const fs::path& file, std::string_view bytes, const std::vector<std::string>& faults)
{
    fs::path kept = EarlierCopy(file, bytes);
    if (kept.empty()) {
        kept = SpareName(file, "damaged", Through::Draft);
        if (kept.empty() || Files::Replace(kept, bytes))
            StopStartUp(fmt::format("the save {} is damaged, and no copy of it can be kept", file.string()),
                        Told(kNoCopyKept, file.string()));
    }
    Log::Report(fmt::format("The save {}. The original is kept as {}.", fmt::join(faults, ", and "), kept.string()));
    SaveNotices::CopiedAside(kept);
}

// The companion of a data file as it lies on the disk. Throws if the file cannot be read.
MD5_File_Data Describe(const fs::path& dataFile)
{
    return {EncryptHelp::GetMD5HashFromFile(dataFile), BuildSettings::Version(), GameTimeStamp()};
}

// What the companion says of the data file. A save cut short between its two files leaves the data file's own
// companion as a draft, written before the data file was put in place, and so does a save whose companion could not
// be put in place. That save is finished here; if it still cannot be, the draft stays to vouch for the data file.
std::unique_ptr<MD5_File_Data> ReadCompanion(std::string_view digest)
{
    const fs::path file = FilePath_PlayerData::PlayerData_MD5_FilePath();
    auto companion = SerializHelp::DeserializeFileToObj<MD5_File_Data>(file);
    if (companion && companion->MD5_STR == digest)
        return companion;
    auto draft = SerializHelp::DeserializeFileToObj<MD5_File_Data>(Files::DraftOf(file));
    if (!draft || draft->MD5_STR != digest)
        return companion;
    if (const std::error_code error = Files::PutDraftInPlace(file))
        Log::Report(fmt::format("The companion of the save could not be put in place: {}", error.message()));
    return draft;
}

// Both drafts are written before either is put in place, and a save that cannot write both changes neither file: a
// data file without the companion that vouches for it would be taken for a damaged one at the next start. The data
// file's draft is in place before the companion's, so that the companion never vouches for a data file that was not
// written; and the companion's draft is written first, so that it is there if the save is cut short, or its own
// renaming fails.
bool WriteFiles()
{
    const fs::path file = FilePath_PlayerData::PlayerDataFilePath();
    const fs::path companion = FilePath_PlayerData::PlayerData_MD5_FilePath();
    const auto cannotSave = [&file](const fs::path& which, const std::string& reason, std::error_code failure) {
        Log::Report(fmt::format("The game could not be saved to {}: {}", which.string(), reason));
        SaveNotices::CannotSave(file.parent_path(), reason, failure);
        return false;
    };
    std::string reason;
    if (std::error_code failure; !SerializHelp::SerializeDraft(file, Player(), &reason, &failure))
        return cannotSave(file, reason, failure);

    try {
        if (std::error_code failure;
            !SerializHelp::SerializeDraft(companion, Describe(Files::DraftOf(file)), &reason, &failure)) {
            Files::DiscardDraft(file);
            return cannotSave(companion, reason, failure);
        }
    } catch (const std::exception& error) {
        Files::DiscardDraft(file);
        return cannotSave(file, fmt::format("the file could not be read back: {}", error.what()), {});
    }

    if (const std::error_code error = Files::PutDraftInPlace(file)) {
        Files::DiscardDraft(file);
        Files::DiscardDraft(companion);
        return cannotSave(file, error.message(), error);
    }
    // Too late to go back: the companion's draft stays beside the data file that it vouches for, and the next start
    // finishes this save.
    if (const std::error_code error = Files::PutDraftInPlace(companion))
        return cannotSave(companion, error.message(), error);
    SaveNotices::Saved();
    return true;
}

// Brings the loaded player up to date, and answers whether the companion names another version.
bool Upgrade(const MD5_File_Data* companion)
{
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

    // A save that cannot be read now may be read later, once the disk or the permissions are mended: nothing is
    // moved or written over. One too large to be a save is damaged.
    std::string bytes;
    const std::error_code error = Files::Read(file, bytes, SerializHelp::kMostBytes);
    if (error && error != std::errc::file_too_large)
        StopStartUp(fmt::format("the save {} cannot be read: {}", file.string(), error.message()),
                    Told(kUnreadable, file.string(), ReasonForReading(error)));
    std::vector<std::string> unknown;
    PlayerData = error ? nullptr : SerializHelp::DeserializeBytesToObj<Pelcro::PlayerData>(bytes, &unknown);
    if (!PlayerData) {
        Log::Error("读取玩家数据失败！创建新的玩家数据！");
        MoveAside(file);
        CreateNewData();
        return;
    }

    const std::string digest = Crypto::Md5Hex(bytes);
    const std::unique_ptr<MD5_File_Data> companion = ReadCompanion(digest);
    const bool upgraded = Upgrade(companion.get());
    std::vector<std::string> faults;
    if (companion && companion->MD5_STR != digest)
        faults.push_back("does not match its checksum");
    if (!unknown.empty())
        faults.push_back(fmt::format("holds members that the game does not know ({})", fmt::join(unknown, ", ")));
    const bool repaired = RepairSave(Player());
    if (repaired)
        faults.push_back("was damaged and has been repaired");
    if (!faults.empty())
        CopyAside(file, bytes, faults);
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
    return Describe(FilePath_PlayerData::PlayerDataFilePath());
}

} // namespace Pelcro

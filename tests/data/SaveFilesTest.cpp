/*
 * Exercises how the global player is written to and read from two files in one folder: the data
 * file, and a companion with its digest, the game version and the save time. Most tests save,
 * disturb the files or the folder, then restart: the player is dropped from memory and loaded
 * again. They judge the outcome by standard error, where silence means a sound start, by the gold,
 * and by what lies in the folder. Starts and saves that must end the process run in a child, whose
 * changes to the files outlast it while its changes to memory do not.
 */
#include "data/DataTest.h"

#include "data/save/SaveMgr.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/serial/TypeOf.h"
#include "foundation/EncryptHelp.h"
#include "foundation/SerializHelp.h"
#include "support/Errors.h"
#include "support/FileSizeLimit.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace Pelcro {
namespace {

namespace fs = std::filesystem;
using namespace serial;
using testing::HasSubstr;

// Gives every member at every depth a value of its own, and every list and map two entries, keys descending.
class Populator {
public:
    // Clears the value first, so that a list or map starts empty and ends with exactly two entries
    // whatever it held before. The recursion follows the type, not the data, so a type that
    // contained itself would never come to an end.
    void Fill(void* value, const Type& type)
    {
        type.Clear(value);
        if (const auto* scalar = type.As<ScalarType>()) {
            scalar->Set(value, Next(scalar->Kind()));
        } else if (const auto* nullable = type.As<NullableType>()) {
            Fill(nullable->Create(value), nullable->Element());
        } else if (const auto* list = type.As<ListType>()) {
            Fill(list->Append(value), list->Element());
            Fill(list->Append(value), list->Element());
        } else if (const auto* map = type.As<MapType>()) {
            Fill(map->Add(value, Next(map->KeyKind())), map->Element());
            Fill(map->Add(value, Next(map->KeyKind())), map->Element());
        } else {
            // A record is what remains once the other kinds are ruled out, hence no check before
            // the dereference. Members and fields are paired by index.
            const RecordType& record = *type.As<RecordType>();
            const std::vector<void*> members = record.Members(value);
            for (size_t i = 0; i < members.size(); ++i)
                Fill(members[i], record.Fields()[i].type());
        }
    }

private:
    Scalar Next(ScalarKind kind)
    {
        // One counter serves values and map keys alike and falls by one each time, which makes the
        // second key of a map smaller than the first. The first number handed out is 8999. Bools
        // have two values to share: 8999 and 8998 give true, 8997 gives false.
        const int n = --m_Count;
        switch (kind) {
        case ScalarKind::Bool: return n % 3 != 0;
        case ScalarKind::Int: return n;
        // Shifted past 32 bits, so that a long cut down to an int on its way would show.
        case ScalarKind::Long: return int64_t{n} << 40;
        // 8999 / 7 is 1285.571..., which no binary fraction holds exactly, so digits lost on the
        // way through the file would show.
        case ScalarKind::Float: return static_cast<float>(n) / 7;
        case ScalarKind::Double: return n / 7.0;
        case ScalarKind::String: return "工厂" + std::to_string(n);
        // Negative and far beyond 64 bits: 8999 to the twelfth power is about 2.8e47.
        case ScalarKind::BigInt: return -BigInt::Pow(n, 12);
        case ScalarKind::Decimal: return Decimal(n) / 7;
        case ScalarKind::DateTime: break;
        }
        // Dates leave the switch and are made here; neighbouring ones differ by no more than
        // TimeSpan(1).
        return DateTime(2027, 1, 1) + TimeSpan(n);
    }

    int m_Count = 9000;
};

// Every member's path and exact value, in stored order.
using Listing = std::vector<std::pair<std::string, std::optional<Scalar>>>;

// Walks a value by its type in the same order as Populator, but reads instead of writing. A
// nullable adds nothing to the path, so its content is listed under the member's own name.
void ListMembers(void* value, const Type& type, const std::string& path, Listing& out)
{
    if (const auto* scalar = type.As<ScalarType>()) {
        out.emplace_back(path, scalar->Get(value));
    } else if (const auto* nullable = type.As<NullableType>()) {
        ListMembers(nullable->Target(value), nullable->Element(), path, out);
    } else if (const auto* list = type.As<ListType>()) {
        // Elements carry no index in their path. Two listings must therefore be compared place by
        // place, not looked up by path.
        for (void* element : list->Elements(value))
            ListMembers(element, list->Element(), path + "[]", out);
    } else if (const auto* map = type.As<MapType>()) {
        for (const auto& entry : map->Entries(value)) {
            // The key is listed ahead of its value, so entries that come back in another order
            // make the listing differ.
            out.emplace_back(path + " key", entry.key);
            ListMembers(entry.value, map->Element(), path + "[]", out);
        }
    } else {
        const RecordType& record = *type.As<RecordType>();
        const std::vector<void*> members = record.Members(value);
        for (size_t i = 0; i < members.size(); ++i)
            ListMembers(members[i], record.Fields()[i].type(), path + "." + record.Fields()[i].name, out);
    }
}

Listing ListPlayer()
{
    Listing listing;
    // The path starts empty, so a member of the player itself is listed with a leading dot, as
    // ".Level".
    ListMembers(&Player(), TypeOf<PlayerData>(), "", listing);
    return listing;
}

// While it lives, a folder cannot be changed. Root ignores permissions, so it steps down for that time.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : m_Folder(std::move(folder))
    {
        constexpr uid_t kNobody = 65534;
        fs::permissions(m_Folder, static_cast<fs::perms>(0555));
        // Comes after the change of permissions, which needs the rights given up here. The real
        // user stays root, and that is what lets the destructor take the rights back.
        EXPECT_EQ(seteuid(getuid() == 0 ? kNobody : getuid()), 0);
    }
    ~ReadOnlyFolder()
    {
        // The reverse of the constructor's order: the rights must be back before the permissions
        // can be changed.
        EXPECT_EQ(seteuid(getuid()), 0);
        fs::permissions(m_Folder, fs::perms::owner_all);
    }

private:
    fs::path m_Folder;
};

// While it lives, something that is no file has the name: a folder with an entry, which nothing removes by mistake.
class FolderInTheWay {
public:
    // The entry inside matters: an empty folder could be removed or renamed over, a filled one
    // cannot.
    explicit FolderInTheWay(fs::path name) : m_Name(std::move(name)) { fs::create_directories(m_Name / "in the way"); }
    ~FolderInTheWay() { fs::remove_all(m_Name); }
    // The destructor removes the folder, so a copy would clear the way while the first object
    // still lives.
    FolderInTheWay(const FolderInTheWay&) = delete;
    FolderInTheWay& operator=(const FolderInTheWay&) = delete;

private:
    fs::path m_Name;
};

class SaveFiles : public DataTest {
protected:
    // Returns what was said on standard error.
    static std::string Restart()
    {
        // Nothing may survive in memory, or a failed load could pass for a good one.
        PlayerDataMgr::PlayerData.reset();
        // Only one capture of standard error can run at a time, so a test that captures for itself
        // must end its capture before it calls Restart.
        testing::internal::CaptureStderr();
        PlayerDataMgr::InitPlayerData();
        return testing::internal::GetCapturedStderr();
    }

    // A failed assertion here ends this helper, not the test that called it.
    static void SaveWithGold(int gold)
    {
        CurrentTown().Gold = gold;
        ASSERT_TRUE(PlayerDataMgr::SaveData());
    }

    // Replace answers with an error, so false means that the bytes were written.
    static void Write(const fs::path& file, std::string_view bytes) { ASSERT_FALSE(Files::Replace(file, bytes)); }

    // Tries a save under the obstacle, which must be told in one line and leave both files as they were.
    template <class Obstacle, class Argument>
    void ExpectSaveFailsCleanly(Argument argument)
    {
        SaveWithGold(1);
        const auto before = std::pair(Files::Read(m_Data), Files::Read(m_Companion));
        CurrentTown().Gold = 2;
        // Together with the changed gold, the later time would make both files differ from before
        // if either were written after all.
        m_Clock->Advance(TimeSpan::FromSeconds(5));

        testing::internal::CaptureStderr();
        {
            // Lives for the one save and is gone before the checks below, which need the folder in
            // its usual state.
            const Obstacle obstacle(argument);
            EXPECT_FALSE(PlayerDataMgr::SaveData());
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, HasSubstr("could not be saved"));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1);
        EXPECT_TRUE(before == std::pair(Files::Read(m_Data), Files::Read(m_Companion)));
        // Two entries are the data file and its companion; a third would be a leftover draft.
        EXPECT_EQ(std::distance(fs::directory_iterator(m_Folder.Path()), {}), 2) << "a draft was left behind";

        EXPECT_EQ(Restart(), "");
        EXPECT_EQ(CurrentTown().Gold, 1);
        // With the obstacle gone a save must work again, so the failure may leave nothing behind
        // that blocks the next one.
        SaveWithGold(3);
    }

    // A start that must set a save aside, in a folder where it cannot, stops the game with the reason.
    void ExpectStartInReadOnlyFolderStops(const std::string& reason)
    {
        // Runs in the child process of EXPECT_EXIT, so the change of user does not reach the test
        // itself.
        const auto start = [this] {
            const ReadOnlyFolder readOnly(m_Folder.Path());
            PlayerDataMgr::InitPlayerData();
        };
        EXPECT_EXIT(start(), testing::ExitedWithCode(EXIT_FAILURE), reason);
        // The game stopped before the folder could give its permissions back.
        fs::permissions(m_Folder.Path(), fs::perms::owner_all);
    }

    // The base class is built before these members, so its folder can be used here.
    const fs::path m_Data = m_Folder.Path() / "PlayerData.data";
    const fs::path m_Companion = m_Folder.Path() / "MD5_File.data";
};

TEST_F(SaveFiles, TheFirstStartWritesBothFiles)
{
    EXPECT_EQ(Restart(), "");
    const auto companion = SerializHelp::DeserializeFileToObj<MD5_File_Data>(m_Companion);
    ASSERT_TRUE(companion);
    EXPECT_EQ(companion->MD5_STR, EncryptHelp::GetMD5HashFromFile(m_Data));
    EXPECT_EQ(companion->GameVersion, BuildSettings::Version());
    EXPECT_EQ(companion->LastSaveDateTime, kStart);

    // The second start reads what the first one wrote, so equal listings mean that a new player
    // passes through the file unchanged.
    const Listing created = ListPlayer();
    Restart();
    EXPECT_TRUE(ListPlayer() == created);
    // Absent must come back as absent, not as an empty collection.
    EXPECT_TRUE(Player().OfflineAdsTimes.IsAbsent());
}

TEST_F(SaveFiles, AFullyPopulatedPlayerSurvivesMemberForMember)
{
    Populator().Fill(&Player(), TypeOf<PlayerData>());
    ASSERT_TRUE(PlayerDataMgr::SaveData());
    const Listing saved = ListPlayer();

    // Not by a restart, which would repair these values.
    PlayerDataMgr::PlayerData = SerializHelp::DeserializeFileToObj<PlayerData>(m_Data);
    const Listing loaded = ListPlayer();
    // Keeps the comparison from passing on a listing that is empty or nearly so. The sizes must
    // match before the loop indexes both.
    ASSERT_GT(saved.size(), 500u);
    ASSERT_EQ(loaded.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i)
        ASSERT_TRUE(loaded[i] == saved[i]) << saved[i].first;
}

TEST_F(SaveFiles, ADamagedSaveThatStillReadsIsCopiedAsItWasAndPlayedOn)
{
    SaveWithGold(77);
    // A flipped bit in a member's name, in the declaration that every town shares, with a digest that vouches for it.
    std::string renamed = *Files::Read(m_Data);
    // The same call with the same key undoes itself: here it makes the names readable, and two
    // lines below it hides them again.
    EncryptHelp::SimpleEncypt(renamed, SerializHelp::GetKey());
    // Bit 0x20 is the case of an ASCII letter: 'O' (0x4F) becomes 'o' (0x6F), hence
    // "MapData.ornamental" in the message expected below.
    renamed[renamed.find("Ornamental")] ^= 0x20;
    EncryptHelp::SimpleEncypt(renamed, SerializHelp::GetKey());
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"does not match its checksum",
         [this] {
             // The data file stays as it was and the digest alone is wrong.
             ASSERT_TRUE(
                 SerializHelp::SerializeFile(m_Companion, MD5_File_Data{"wrong", BuildSettings::Version(), {}}));
         }},
        {"does not know (MapData.ornamental)",
         [&] {
             Write(m_Data, renamed);
             // The digest is taken from the changed bytes, so the checksum agrees and the unknown
             // member is the one thing left to report.
             ASSERT_TRUE(SerializHelp::SerializeFile(
                 m_Companion, MD5_File_Data{Crypto::Md5Hex(renamed), BuildSettings::Version(), {}}));
         }},
    };
    for (const auto& [fault, damage] : damages) {
        damage();
        const auto bytes = Files::Read(m_Data);
        const std::string said = Restart();
        EXPECT_THAT(said, HasSubstr(fault));
        EXPECT_THAT(said, HasSubstr("PlayerData.data.damaged-1"));
        EXPECT_TRUE(Files::Read(m_Data.string() + ".damaged-1") == bytes);
        EXPECT_EQ(CurrentTown().Gold, 77);
        // Writes a companion that fits the data again. Without it the next start would report the
        // same damage.
        ASSERT_TRUE(PlayerDataMgr::SaveData());
        EXPECT_EQ(Restart(), "") << "once saved again";
        // Frees the name, so that the next round also expects its copy as damaged-1.
        fs::remove(m_Data.string() + ".damaged-1");
    }
}

TEST_F(SaveFiles, ASaveCutShortBetweenItsTwoFilesIsNotDamaged)
{
    SaveWithGold(1);
    const auto olderCompanion = Files::Read(m_Companion);
    SaveWithGold(2);
    // As a kill leaves it once the data file is in place: the companion that vouches for it is still a draft.
    const fs::path older = m_Folder.Path() / "older";
    Write(older, *olderCompanion);
    // Now the data holds gold 2, the companion in place has the digest of gold 1, and the draft
    // has that of gold 2.
    fs::rename(m_Companion, Files::DraftOf(m_Companion));
    fs::rename(older, m_Companion);

    EXPECT_EQ(Restart(), "");
    EXPECT_EQ(CurrentTown().Gold, 2);
    // The next save begins by removing the draft, and may be cut short too.
    Files::DiscardDraft(m_Companion);
    // Silent only if the start before it already put a fitting companion in place. Had it merely
    // read the draft, gold 2 would now stand against the digest of gold 1.
    EXPECT_EQ(Restart(), "");
}

TEST_F(SaveFiles, NoSaveFileIsWrittenThroughALink)
{
    const fs::path elsewhere = m_Folder.Path() / "elsewhere";
    Write(elsewhere, "keep");
    // Both draft names lead to the same file before the save begins. Opening a draft by its name
    // and following the link would overwrite "keep".
    for (const fs::path& file : {m_Data, m_Companion})
        fs::create_symlink(elsewhere, Files::DraftOf(file));
    SaveWithGold(5);
    EXPECT_EQ(Files::Read(elsewhere), "keep");
    EXPECT_EQ(Restart(), "");
    EXPECT_EQ(CurrentTown().Gold, 5);
}

TEST_F(SaveFiles, ASaveThatCannotBeReadStopsTheStartAndIsLeftAlone)
{
    Write(m_Folder.Path() / "unreadable", "a save");
    fs::permissions(m_Folder.Path() / "unreadable", fs::perms::none);
    // Open to everyone, so that the child could move the save aside after it has stepped down.
    // That it does not is then a choice, not a lack of permission.
    fs::permissions(m_Folder.Path(), fs::perms::all);
    // The first case must stay first: it moves "unreadable" to the save's name, and from then on
    // the folder holds one entry, as counted below. The pipe and /dev/zero would block or never
    // end if they were read, and the dangling link must not be taken for a first start.
    const std::pair<std::function<void()>, const char*> saves[] = {
        {[this] { fs::rename(m_Folder.Path() / "unreadable", m_Data); }, "Permission denied"},
        {[this] { ASSERT_EQ(mkfifo(m_Data.c_str(), 0666), 0); }, "not a regular file"},
        {[this] { fs::create_symlink("/dev/zero", m_Data); }, "not a regular file"},
        {[this] { fs::create_directory(m_Data); }, "not a regular file"},
        {[this] { fs::create_symlink(m_Folder.Path() / "nowhere", m_Data); }, "No such file"},
    };
    for (const auto& [make, reason] : saves) {
        make();
        const auto start = [] {
            // A start that hangs fails too.
            alarm(20);
            // Root would read the file in spite of its permissions. Code 2 differs from
            // EXIT_FAILURE, so failing to step down fails the test.
            if (getuid() == 0 && seteuid(65534) != 0)
                std::_Exit(2);
            PlayerDataMgr::InitPlayerData();
        };
        EXPECT_EXIT(start(), testing::ExitedWithCode(EXIT_FAILURE),
                    testing::AllOf(HasSubstr("PlayerData.data cannot be read"), HasSubstr(reason)));
        EXPECT_EQ(std::distance(fs::directory_iterator(m_Folder.Path()), {}), 1) << reason;
        // Removes a link itself, not what it points to.
        fs::remove(m_Data);
    }
}

TEST_F(SaveFiles, ASaveWithBytesPastItsEndOrTooLargeForOneIsSetAside)
{
    ExpectLoggedErrors(2);
    SaveWithGold(77);
    const std::string whole = *Files::Read(m_Data);
    // One byte more than the save needs is enough for it to count as unreadable.
    Write(m_Data, whole + '\0');
    EXPECT_THAT(Restart(), HasSubstr("PlayerData.data.unreadable-1"));
    EXPECT_EQ(CurrentTown().Gold, Constants().defaultGold);

    // A save that ends in zeros past any size a save could have is refused by its size alone, and never parsed.
    Write(m_Data, whole);
    // The smallest size that is refused. Growing a file this way fills it with zeros.
    fs::resize_file(m_Data, SerializHelp::kMostBytes + 1);
    std::vector<std::string> said;
    // Gathers the log during the start, to show that the complaint about a failed read is missing
    // from it. The listener writes to a local, so it must be removed before the test ends.
    const int listener = Log::AddListener([&](Log::Kind, std::string_view message) { said.emplace_back(message); });
    EXPECT_THAT(Restart(), HasSubstr("PlayerData.data.unreadable-2"));
    Log::RemoveListener(listener);
    EXPECT_THAT(said, testing::Not(testing::Contains(HasSubstr("cannot read a"))));
    EXPECT_EQ(fs::file_size(m_Data.string() + ".unreadable-2"), SerializHelp::kMostBytes + 1);
}

TEST_F(SaveFiles, AFullDiskKeepsTheLastSave)
{
    // The limit has to lie below the size of a save, or nothing would fail.
    ExpectSaveFailsCleanly<FileSizeLimit>(1000);
}

TEST_F(SaveFiles, AReadOnlyFolderKeepsTheLastSave)
{
    ExpectSaveFailsCleanly<ReadOnlyFolder>(m_Folder.Path());
}

// A data file put in place without its companion would be taken for a damaged one at the next start.
TEST_F(SaveFiles, ADraftThatCannotBeWrittenKeepsTheLastSaveWhole)
{
    for (const fs::path& file : {m_Data, m_Companion}) {
        SCOPED_TRACE(file);
        // Each round begins with a good save of its own, so the second does not depend on how the
        // first ended.
        ExpectSaveFailsCleanly<FolderInTheWay>(Files::DraftOf(file));
    }
}

TEST_F(SaveFiles, ACompanionThatCannotBePutInPlaceLeavesItsDraftToVouchForTheNewSave)
{
    SaveWithGold(1);
    // The folder that takes this name below cannot be made while a file has it.
    fs::remove(m_Companion);
    {
        const FolderInTheWay inTheWay(m_Companion);
        CurrentTown().Gold = 2;
        testing::internal::CaptureStderr();
        // The save counts as failed although the data file already holds gold 2. The draft of the
        // companion is what still proves that file sound.
        EXPECT_FALSE(PlayerDataMgr::SaveData());
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("could not be saved"));
        EXPECT_THAT(Restart(), testing::Not(HasSubstr("damaged")));
        EXPECT_EQ(CurrentTown().Gold, 2);
    }
    // Once the name is free, the start finishes the save.
    EXPECT_EQ(Restart(), "");
    // The draft has become the companion, so the start after this one must manage without it.
    EXPECT_FALSE(fs::exists(Files::DraftOf(m_Companion)));
    EXPECT_EQ(Restart(), "");
    EXPECT_EQ(CurrentTown().Gold, 2);
}

TEST_F(SaveFiles, AFileThatCannotBeHashedDoesNotEndTheGame)
{
    // The child gives up root for good and must still be able to create files here. No save is
    // made beforehand, because the child also checks that there is no companion.
    fs::permissions(m_Folder.Path(), fs::perms::all);
    const auto saveUnreadably = [this] {
        if (getuid() == 0 && setuid(65534) != 0)
            std::_Exit(2);
        // Leaves new files at most 0200: the owner can write them but not read them back, which
        // the digest needs.
        umask(0577);
        // Code 0 needs both a save that reports failure and no companion. _Exit also skips the
        // destructors, which belong to the parent.
        std::_Exit(PlayerDataMgr::SaveData() || fs::exists(m_Companion));
    };
    EXPECT_EXIT(saveUnreadably(), testing::ExitedWithCode(0), "could not be read back");
}

TEST_F(SaveFiles, BeingKilledAtAnyByteOfASaveKeepsTheLastOne)
{
    SaveWithGold(1);
    const auto size = fs::file_size(m_Data);
    // Stops the write before the first byte, after it, halfway and one byte short of the old size.
    // The last case counts on gold 2 taking no less room than gold 1.
    for (const auto written : {uintmax_t{0}, uintmax_t{1}, size / 2, size - 1}) {
        const auto saveAndDie = [written] {
            // The handler kills the process at the write that passes the limit, so no destructor
            // or cleanup can tidy up, as in a real kill.
            const FileSizeLimit limit(written, [](int) { std::raise(SIGKILL); });
            SaveWithGold(2);
        };
        EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(Restart(), "");
        EXPECT_EQ(CurrentTown().Gold, 1);
    }
}

TEST_F(SaveFiles, BeingKilledAtAnyMomentLeavesAWholeSave)
{
    // Gold and diamonds start equal and rise together, so a file mixed from two saves would show
    // as a difference between them.
    Player().Diamond = 1;
    SaveWithGold(1);
    for (int round = 0; round < 25; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child saves one more gold and diamond at a time until it is killed.
            for (;;) {
                ++Player().Diamond;
                CurrentTown().Gold += 1;
                PlayerDataMgr::SaveData();
            }
        }
        // From 0 to 21.6 milliseconds in steps of 0.9, to hit the saving loop at different points.
        std::this_thread::sleep_for(std::chrono::microseconds(900 * round));
        kill(saver, SIGKILL);
        // The child must be gone before the files are read, or it could still be writing them.
        waitpid(saver, nullptr, 0);

        // The child raised its own copy of the gold; this is what the previous round loaded. Later
        // saves may add to it but not take it back.
        const BigInt before = CurrentTown().Gold;
        ASSERT_EQ(Restart(), "");
        EXPECT_GE(CurrentTown().Gold, before);
        EXPECT_EQ(CurrentTown().Gold, Player().Diamond.Get());
    }
}

TEST_F(SaveFiles, EachUnreadableSaveIsKeptUnderANameOfItsOwn)
{
    SaveWithGold(77);
    const std::string whole = *Files::Read(m_Data);
    const std::string companion = *Files::Read(m_Companion);
    // Nothing at all, half a save, and a sound file of the wrong type.
    const List<std::string> damaged = {"", whole.substr(0, whole.size() / 2), companion};

    for (const std::string& bytes : damaged) {
        Write(m_Data, bytes);
        ExpectLoggedErrors(1);
        EXPECT_THAT(Restart(), HasSubstr("PlayerData.data.unreadable-"));
        EXPECT_EQ(CurrentTown().Gold, Constants().defaultGold);
    }
    // Checked after the last start, so a later copy that replaced an earlier one would be noticed.
    for (int i = 0; i < damaged.Count(); ++i)
        EXPECT_TRUE(Files::Read(m_Data.string() + ".unreadable-" + std::to_string(i + 1)) == damaged[i]) << i;
}

TEST_F(SaveFiles, AnUnreadableSaveThatCannotBeMovedStopsTheGame)
{
    Write(m_Data, "not a save");
    ExpectStartInReadOnlyFolderStops("neither read nor moved");
    EXPECT_EQ(Files::Read(m_Data), "not a save");
    // The start must stop before it writes a new player, or the save would be lost.
    EXPECT_FALSE(fs::exists(m_Companion));
}

TEST_F(SaveFiles, ASaveThatMakesNoSenseIsRepairedOnceAndItsOriginalKept)
{
    Player().Level = 99;
    Player().MapDatas.Remove(1);
    CurrentTown().Shops.Remove(1);
    Player().achievementDicLv.Add(nullptr);
    // Saved in the usual way, so the digest fits and the content alone is at fault.
    SaveWithGold(77);
    const auto original = Files::Read(m_Data);
    // Makes the check of PlayerLostFocusTime below count: a repair that stamped the current time
    // would give kStart plus one hour.
    m_Clock->Advance(TimeSpan::FromHours(1));

    // The copy comes before the repair. Where it cannot be made, the start ends rather than
    // replace the one original.
    ExpectStartInReadOnlyFolderStops("no copy of it can be kept");

    EXPECT_THAT(Restart(), HasSubstr("PlayerData.data.damaged-1"));
    EXPECT_TRUE(Files::Read(m_Data.string() + ".damaged-1") == original);
    // No save is made in between, so silence means that the first start stored the repaired player
    // itself.
    EXPECT_EQ(Restart(), "");
    EXPECT_EQ(Player().Level, 3);
    EXPECT_EQ(Player().MapDatas.Count(), kTownCount);
    EXPECT_TRUE(GetShopdata(1));
    EXPECT_TRUE(Player().achievementDicLv.empty());
    EXPECT_EQ(CurrentTown().Gold, 77);
    EXPECT_EQ(Player().PlayerLostFocusTime, kStart);
}

TEST_F(SaveFiles, ACopyWhoseDraftNameIsTakenIsKeptUnderTheNextName)
{
    SaveWithGold(77);
    const auto bytes = Files::Read(m_Data);
    ASSERT_TRUE(SerializHelp::SerializeFile(m_Companion, MD5_File_Data{"wrong", BuildSettings::Version(), {}}));
    // The name damaged-1 itself is free and only its draft is blocked, so looking for existing
    // copies is not enough to choose a name.
    const FolderInTheWay inTheWay(Files::DraftOf(m_Data.string() + ".damaged-1"));
    EXPECT_THAT(Restart(), HasSubstr("PlayerData.data.damaged-2"));
    EXPECT_TRUE(Files::Read(m_Data.string() + ".damaged-2") == bytes);
    EXPECT_FALSE(fs::exists(m_Data.string() + ".damaged-1"));
}

TEST_F(SaveFiles, ADamagedSaveThatCannotBeSavedAgainIsCopiedOnce)
{
    SaveWithGold(77);
    ASSERT_TRUE(SerializHelp::SerializeFile(m_Companion, MD5_File_Data{"wrong", BuildSettings::Version(), {}}));
    // Keeps the wrong digest in place, as no save can replace the companion. Each start meets the
    // same damage and must recognise the copy it already has.
    const FolderInTheWay inTheWay(Files::DraftOf(m_Companion));
    for (int start = 0; start < 3; ++start) {
        EXPECT_THAT(Restart(), HasSubstr("PlayerData.data.damaged-1")) << "told at every start";
        EXPECT_FALSE(PlayerDataMgr::SaveData());
    }
    EXPECT_FALSE(fs::exists(m_Data.string() + ".damaged-2"));
}

TEST_F(SaveFiles, ADamagedByteNeverCrashesOrLosesTheFile)
{
    SaveWithGold(77);
    const std::string whole = *Files::Read(m_Data);
    int setAside = 0;
    // About eighty places spread over the file. A save of 1000 bytes gives steps of 12 and 84
    // rounds; one under 80 bytes would give a step of 0 and no end.
    for (size_t at = 0; at < whole.size(); at += whole.size() / 80) {
        std::string bytes = whole;
        // The bit moves with the position: at 12 it is bit 4, or 0x10. An exclusive or with one
        // set bit cannot leave the byte as it was.
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << at % 8));
        Write(m_Data, bytes);
        const std::string said = Restart();
        // The digest tells every change, also one that reads as a sound save.
        EXPECT_NE(said, "") << at;
        // Either outcome is allowed, but it decides under which name the bytes are kept and
        // whether an error is logged.
        const bool unreadable = said.find("cannot be read") != said.npos;
        if (unreadable)
            ExpectLoggedErrors(1);
        const fs::path kept = m_Data.string() + (unreadable ? ".unreadable-1" : ".damaged-1");
        EXPECT_TRUE(Files::Read(kept) == bytes) << at;
        // Adds 1 if the copy was there, and frees the name for the next round.
        setAside += fs::remove(kept);
    }
    EXPECT_GT(setAside, 0);
}

TEST_F(SaveFiles, ANewPlayersStampsFollowTheGamesClockNotTheSystems)
{
    m_Clock->Boot("this boot");
    ASSERT_EQ(GameTimeStamp(), kStart);
    // The game's clock stays at kStart while the system's moves, so a stamp taken from the wrong
    // one would be three days late.
    m_Clock->SetSystemTime(kStart.AddDays(3));
    PlayerDataMgr::PlayerData = PlayerData::NewPlayer();
    PlayerDataMgr::SaveData();
    EXPECT_TRUE(Player().FirstTimeLogin);
    EXPECT_EQ(Player().NextRewardDate, kStart.Date());
    EXPECT_EQ(Player().PlayerLostFocusTime, kStart);
}

TEST_F(SaveFiles, PlaySavesEveryThreeMinutesAndOnLosingFocusAfterTheOpening)
{
    SaveMgr::Init();
    World::RunFor(179);
    // One second short of three minutes, and before GameStart is set: losing focus must not save
    // yet. The two seconds further down pass the 180.
    World::SetFocus(false);
    World::SetFocus(true);
    EXPECT_FALSE(fs::exists(m_Data));
    World::RunFor(2);
    EXPECT_TRUE(fs::exists(m_Data));

    Player().GameStart = true;
    // The stamps below are exactly one hour after kStart, so the seconds played above do not count
    // on this clock.
    m_Clock->Advance(TimeSpan::FromHours(1));
    World::SetFocus(false);
    Restart();
    EXPECT_FALSE(Player().FirstTimeLogin);
    EXPECT_EQ(Player().PlayerOfflineTime, kStart.AddHours(1));
    EXPECT_EQ(Player().PlayerLostFocusTime, kStart.AddHours(1));
    EXPECT_EQ(CurrentTown().LastTimeLogin, kStart.AddHours(1));
}

} // namespace
} // namespace Pelcro

/*
 * Checks clock, files, locks, ciphers, locale and user settings, mostly against real files in the
 * data folder. Several tests damage or enlarge a file there and then ask the class that owns it,
 * which must fall back on its default. Files::Replace and Files::Read with a buffer return an
 * error code, so false means success.
 */
#include "engine/platform/Clock.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Network.h"
#include "engine/platform/UserSettings.h"
#include "support/FileSizeLimit.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Clock, IgnoresAChangedDateUntilTheNextBoot)
{
    const DateTime start(2027, 1, 4, 9);
    const auto clock = std::make_shared<ManualClock>(start);
    clock->Boot("first");
    Clock::Use(clock);
    EXPECT_EQ(Clock::TamperProofNow(), start);

    clock->Advance(TimeSpan::FromHours(1));
    // Within one boot the time is counted on from the anchor, so only the hour that really passed
    // shows.
    clock->SetSystemTime(start.AddDays(30));
    EXPECT_EQ(Clock::TamperProofNow(), start.AddHours(1));

    // Using the clock anew stands for a restart of the game: the anchor has to come back from its
    // file.
    Clock::Use(clock);
    EXPECT_EQ(Clock::TamperProofNow(), start.AddHours(1)) << "after restarting the game";

    // The anchor belongs to the first boot. After another one it no longer applies, and the system
    // date is believed.
    clock->Boot("second");
    EXPECT_EQ(Clock::TamperProofNow(), start.AddDays(30));

    // The boot matches, but the number is the largest a signed 64-bit integer holds, so reckoning
    // with it would overflow.
    ASSERT_FALSE(Files::Replace(Folders::Data() / "clock-anchor", "second 9223372036854775807"));
    Clock::Use(clock);
    EXPECT_EQ(Clock::TamperProofNow(), start.AddDays(30)) << "with a damaged anchor";
}

TEST(Files, AFileOfTheDataFolderTooLargeForItsKindIsNotRead)
{
    const auto clock = std::make_shared<ManualClock>(DateTime(2027, 1, 4, 9));
    clock->Boot("first");
    Clock::Use(clock);
    // This call writes the anchor that is padded below.
    Clock::TamperProofNow();
    const auto anchor = Folders::Data() / "clock-anchor";
    const std::string padding(1 << 20, ' ');
    // The start of the file stays valid. Only its size, a megabyte of spaces too much, can make
    // the clock refuse it.
    ASSERT_FALSE(Files::Replace(anchor, Files::Read(anchor).value() + padding));
    // The boot is the same, so an anchor that was read would hide these 30 days. Seeing them
    // proves that it was not.
    clock->SetSystemTime(clock->Utc().AddDays(30));
    Clock::Use(clock);
    EXPECT_EQ(Clock::TamperProofNow(), clock->Utc()) << "as with a damaged anchor";
    EXPECT_LT(std::filesystem::file_size(anchor), 100) << "which is replaced";

    ASSERT_FALSE(
        Files::Replace(Folders::Data() / "settings.conf", "store_address = https://store.example\n" + padding));
    EXPECT_EQ(UserSettings::Get(UserSettings::kStoreAddress), "");
}

TEST(Files, AWriteThatRunsOutOfRoomLeavesTheOldFile)
{
    const auto file = Folders::Data() / "save";
    ASSERT_FALSE(Files::Replace(file, "old"));

    std::error_code error;
    {
        // Writes past 100 bytes fail while this lives. The block ends it before the checks, so
        // that they run without the limit.
        const FileSizeLimit diskFull(100);
        error = Files::Replace(file, std::string(1000, 'x'));
    }

    EXPECT_TRUE(error);
    EXPECT_EQ(Files::Read(file), "old");
    // The new text goes to a draft beside the file first, and a failed draft is removed.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(Files, ALogStaysWithinItsLimit)
{
    const auto file = Folders::Data() / "log";
    // The lines come to 790 bytes, so the log has to move to its .old file many times, and the
    // newest line must still be in the current one.
    for (int line = 0; line < 100; ++line)
        Files::AppendLine(file, "line " + std::to_string(line), 64);
    EXPECT_LE(std::filesystem::file_size(file), 64);
    EXPECT_LE(std::filesystem::file_size(file.string() + ".old"), 64);
    EXPECT_TRUE(Files::Read(file)->ends_with("line 99\n"));
}

TEST(Files, NothingIsWrittenThroughALink)
{
    const auto elsewhere = Folders::Data() / "elsewhere";
    const auto file = Folders::Data() / "save";
    const auto log = Folders::Data() / "log";
    ASSERT_FALSE(Files::Replace(elsewhere, "keep"));
    // Both the draft of the save and the log itself are links to another file. Writing must
    // replace the links and not follow them.
    for (const auto& link : {Files::DraftOf(file), log})
        std::filesystem::create_symlink(elsewhere, link);

    EXPECT_FALSE(Files::Replace(file, "new"));
    Files::AppendLine(log, "line", 64);
    EXPECT_EQ(Files::Read(elsewhere), "keep");
    EXPECT_EQ(Files::Read(file), "new");
    EXPECT_EQ(Files::Read(log), "line\n");
    EXPECT_FALSE(std::filesystem::is_symlink(log));
    // Asking for the status of the link itself also finds one that points nowhere, which a plain
    // exists would miss.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Files::DraftOf(file))));
}

TEST(Files, OnlyARegularFileIsReadAndNoFurtherThanItsLimit)
{
    const auto pipe = Folders::Data() / "pipe";
    const auto large = Folders::Data() / "large";
    // Opening a pipe for reading normally waits for a writer, so a Read that simply opened it
    // would hang here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_FALSE(Files::Replace(large, ""));
    // The file gets its 4 GB without their being written. The cast is needed because the shift
    // would overflow an int.
    std::filesystem::resize_file(large, uintmax_t{1} << 32);

    std::string bytes;
    for (const auto& odd : {pipe, std::filesystem::path("/dev/zero"), Folders::Data()})
        EXPECT_EQ(Files::Read(odd, bytes, 1000), Files::NotARegularFile()) << odd;
    EXPECT_EQ(Files::Read(large, bytes, 1000), std::errc::file_too_large);
    // Files under /proc give their size as 0, so the limit must hold while reading, too. One byte
    // beyond the limit is enough to notice, hence at most 11.
    EXPECT_EQ(Files::Read("/proc/self/status", bytes, 10), std::errc::file_too_large) << "a file that says it is empty";
    EXPECT_LE(bytes.size(), 11);
    EXPECT_FALSE(Files::Read("/proc/self/status", bytes, 1 << 20));
    EXPECT_TRUE(bytes.starts_with("Name:"));
}

TEST(InstanceLock, KeepsOutASecondGameOnlyWhileTheFirstRuns)
{
    {
        const InstanceLock first(Folders::Data());
        EXPECT_FALSE(first.IsHeldElsewhere());
        // The second lock is in the same process, so it is the lock object that counts as the
        // holder, not the process.
        EXPECT_TRUE(InstanceLock(Folders::Data()).IsHeldElsewhere());
    }
    EXPECT_FALSE(InstanceLock(Folders::Data()).IsHeldElsewhere());
}

TEST(Crypto, MatchesPublishedValues)
{
    EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");

    const std::string zeros(16, '\0');
    const std::string sealed = Crypto::AesEncrypt(zeros, zeros);
    // Sixteen bytes already fill a block, and the padding adds a whole one more.
    EXPECT_EQ(sealed.size(), 32);
    EXPECT_EQ(sealed.substr(0, 4), "\x66\xe9\x4b\xd4");
    EXPECT_EQ(Crypto::AesDecrypt(sealed, zeros), zeros);
    // The 31 bytes left are not a whole number of blocks.
    EXPECT_THROW(Crypto::AesDecrypt(sealed.substr(1), zeros), std::runtime_error);
    EXPECT_THROW(Crypto::AesEncrypt(zeros, "short"), std::runtime_error);
}

TEST(Locale, TellsTheChineseScriptsApart)
{
    using enum SystemLanguage;
    const std::pair<const char*, SystemLanguage> cases[] = {{"zh_CN.UTF-8", ChineseSimplified},
                                                            {"zh-Hans-HK", ChineseSimplified},
                                                            {"zh-TW", ChineseTraditional},
                                                            {"zh_HK.Big5", ChineseTraditional},
                                                            {"zh", Chinese},
                                                            {"C.UTF-8", English},
                                                            {"fr_FR@euro", Unknown}};
    for (const auto& [name, language] : cases) {
        Locale::Override(name);
        EXPECT_EQ(Locale::Language(), language) << name;
    }
}

TEST(UserSettings, OnlyAWebAddressFromThemIsOpened)
{
    std::vector<std::string> opened;
    Network::SetWebPageOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    // The first address is commented out and the second is a file. In the third, the spaces and
    // the line ending around the address must be cut off.
    for (const char* settings : {"# store_address = https://off.example", "store_address = file:///etc/passwd",
                                 "ping_host=\n store_address = https://store.example/?id=1 \r\n"}) {
        // Get must see each new text, so the settings cannot be kept from an earlier read.
        ASSERT_FALSE(Files::Replace(Folders::Data() / "settings.conf", settings));
        Network::OpenWebPage(UserSettings::Get(UserSettings::kStoreAddress));
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/?id=1"});
}

} // namespace
} // namespace engine

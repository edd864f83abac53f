/*
 * Checks what the player is told when progress cannot be saved or a save was set aside. Most tests
 * put a real obstacle in the data folder before booting, so that the game's own first save or load
 * runs into it, then read the notice from its panel and confirm it. Others hand failures straight
 * to the notices, which keep them until they can be shown. A run of failed saves is told once, and
 * a save that works makes the next failure news again, so the order of failing, saving and
 * confirming matters throughout.
 */
#include "data/save/SaveNotices.h"
#include "data/save/SaveMgr.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "foundation/ui/Panel_Tips.h"
#include "playtest/Labels.h"
#include "support/Errors.h"
#include "support/FileSizeLimit.h"
#include "support/SmallDisk.h"
#include "support/TownTest.h"
#include "tutorial/Panel_Dialog.h"

#include <gmock/gmock.h>

namespace Pelcro {

// The fixture below takes its name.
using Notices = SaveNotices;

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
// The fixture takes the name.
using Notices = SaveNotices;

class SaveNotices : public TownTest {
protected:
    // Notice reads the label of this same panel, so the tests assert that it is open before they
    // look at the text.
    static bool Told() { return UIMgr::UIOpened<Panel_Tips>(); }
    static std::string Notice() { return playtest::LabelText("Panel_Tips/Detail_Text"); }

    void Confirm()
    {
        game->Tap("Panel_Tips/Confirm_Btn");
        // Gives the game time to close the panel before the next check.
        game->Wait(1);
    }
    void Save()
    {
        SaveMgr::SaveGameData();
        game->Wait(1);
    }

    const fs::path m_Data = FilePath_PlayerData::PlayerDataFilePath();
};

TEST_F(SaveNotices, ProgressThatCannotBeSavedIsToldOnceEachTimeWithTheFolderAndWhy)
{
    // A filled folder holds the name of the draft, which is where "Is a directory" comes from. It
    // is made before Boot, so the first save already fails.
    const fs::path inTheWay = Files::DraftOf(m_Data) / "in the way";
    fs::create_directories(inTheWay);
    Boot();
    game->Wait(1);
    ASSERT_TRUE(Told());
    EXPECT_THAT(Notice(), AllOf(HasSubstr(Folders::Data().string()), HasSubstr("Is a directory")));
    Confirm();
    EXPECT_FALSE(Told());

    Save();
    EXPECT_FALSE(Told()) << "while saves go on failing";
    // One save that works ends the run of failures, so the one after it must be told again.
    fs::remove_all(Files::DraftOf(m_Data));
    Save();
    fs::create_directories(inTheWay);
    Save();
    EXPECT_TRUE(Told()) << "after a save that worked";
}

TEST_F(SaveNotices, ASaveWhoseCompanionCannotBeWrittenIsToldAsFailed)
{
    const fs::path companion = FilePath_PlayerData::PlayerData_MD5_FilePath();
    // Only the companion is blocked. The data file must still not appear, since it would have
    // nothing to vouch for it.
    fs::create_directories(Files::DraftOf(companion) / "in the way");
    Boot();
    game->Wait(1);
    ASSERT_TRUE(Told());
    EXPECT_THAT(Notice(), AllOf(HasSubstr(Folders::Data().string()), HasSubstr("Is a directory")));
    EXPECT_FALSE(fs::exists(m_Data)) << "without its companion";
    Confirm();

    fs::remove_all(Files::DraftOf(companion));
    Save();
    EXPECT_FALSE(Told());
    EXPECT_TRUE(fs::exists(m_Data));
}

// Why the disk refused the save, brought about for real.
struct Refusal {
    const char* name;
    // The refusal lasts as long as the returned object, which undoes it when destroyed. Null means
    // that it cannot be brought about here, and the test is skipped.
    std::function<std::shared_ptr<void>()> bringAbout;
    const char* told;

    // Makes the test framework print the name instead of the raw bytes of the struct.
    friend void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }
};

class SaveNoticeReasons : public SaveNotices, public testing::WithParamInterface<Refusal> {};

TEST_P(SaveNoticeReasons, AreToldInThePlayersOwnWords)
{
    // Held to the end of the test and made before Boot, so it already stands in the way of the
    // first save.
    const std::shared_ptr<void> refusing = GetParam().bringAbout();
    if (!refusing)
        GTEST_SKIP() << "this process may not mount a file system of its own";
    Boot();
    game->Wait(1);
    ASSERT_TRUE(Told());
    EXPECT_THAT(Notice(), HasSubstr(GetParam().told));
}

// The last argument takes the test's name from the refusal, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(, SaveNoticeReasons,
                         testing::Values(Refusal{"FileTooLarge", [] { return std::make_shared<FileSizeLimit>(1000); },
                                                 "the file would be too large"},
                                         Refusal{"DiskFull",
                                                 []() -> std::shared_ptr<void> {
                                                     auto disk = std::make_shared<SmallDisk>(Folders::Data(), 16 << 10);
                                                     // Without a mount nothing would be full, so null
                                                     // asks for the skip.
                                                     return disk->Mounted() ? disk : nullptr;
                                                 },
                                                 "the disk is full"}),
                         [](const auto& info) { return info.param.name; });

// A category of errors whose numbers mean something else than the system's.
class OtherErrors : public std::error_category {
public:
    const char* name() const noexcept override { return "other"; }
    std::string message(int) const override { return "something else"; }
};

TEST_F(SaveNotices, OnlyTheSystemsOwnErrorsAreToldInThePlayersOwnWords)
{
    // An error code keeps a pointer to its category, and categories are compared by address, so
    // this object must outlive the codes below.
    static const OtherErrors kOther;
    // The same number can arrive in the generic or the system category, and both must be
    // understood. In a foreign category EDQUOT means nothing, so that category's own message is
    // shown.
    const std::pair<std::error_code, const char*> failures[] = {
        {{ENOSPC, std::generic_category()}, "the disk is full"},
        {{EDQUOT, std::generic_category()}, "the disk is full"},
        {{EDQUOT, std::system_category()}, "the disk is full"},
        {{EFBIG, std::system_category()}, "the file would be too large"},
        {{EROFS, std::generic_category()}, "it may not be written to"},
        {{EDQUOT, kOther}, "something else"},
    };
    Boot();
    game->Wait(1);
    for (const auto& [failure, told] : failures) {
        SCOPED_TRACE(failure.message());
        Notices::CannotSave(Folders::Data(), failure.message(), failure);
        Notices::ShowWaiting();
        ASSERT_TRUE(Told());
        EXPECT_THAT(Notice(), HasSubstr(told));
        Confirm();
        // Ends the run of failures; otherwise the next one would count as a continuation and not
        // be told.
        Notices::Saved();
    }
}

TEST_F(SaveNotices, ASaveSetAsideIsToldWithWhereItIsAndThenNothingMore)
{
    ASSERT_FALSE(Files::Replace(m_Data, "not a save"));
    ExpectLoggedErrors(1);
    Boot();
    game->Wait(1);
    ASSERT_TRUE(Told());
    EXPECT_THAT(Notice(), HasSubstr(m_Data.string() + ".unreadable-1"));
    Confirm();

    Save();
    // Neither a save nor a minute away may bring the confirmed notice back.
    game->Away(60);
    EXPECT_FALSE(Told());
}

// The dialogs lie above the notices, and would hide one and take the taps meant for it: a notice waits until the
// dialog has closed, with its box or with a guide's.
TEST_F(SaveNotices, ANoticeWaitsForADialogToClose)
{
    Boot();
    game->Wait(1);
    for (const bool guide : {false, true}) {
        UIMgr::ShowPanel<Panel_Dialog>({.m_DialogContent = {{"1#36", NpcType::Skeleton_Dog}}, .m_Guide = guide});
        game->Wait(1);
        Notices::CopiedAside(m_Data);
        // Asked for while the dialog is open, so it must stay hidden without being lost.
        Notices::ShowWaiting();
        game->Wait(1);
        EXPECT_FALSE(Told()) << "with a guide: " << guide;

        game->Tap("Panel_Dialog/Dialog_Btn");
        game->Wait(1);
        EXPECT_FALSE(UIMgr::UIOpened<Panel_Dialog>());
        // Nothing asks for the notice again after the tap: the closing of the dialog has to bring
        // it up.
        ASSERT_TRUE(Told());
        Confirm();
    }
}

} // namespace
} // namespace Pelcro

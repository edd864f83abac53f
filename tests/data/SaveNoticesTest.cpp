#include "data/save/SaveNotices.h"
#include "data/save/SaveMgr.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "foundation/ui/Panel_Tips.h"
#include "playtest/Labels.h"
#include "support/Errors.h"
#include "support/FileSizeLimit.h"
#include "support/TownTest.h"
#include "tutorial/Panel_Dialog.h"

#include <gmock/gmock.h>

namespace Pelcro {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
// The fixture takes the name.
using Notices = SaveNotices;

class SaveNotices : public TownTest {
protected:
    static bool Told() { return UIMgr::UIOpened<Panel_Tips>(); }
    static std::string Notice() { return playtest::LabelText("Panel_Tips/Detail_Text"); }

    void Confirm()
    {
        game->Tap("Panel_Tips/Confirm_Btn");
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
    fs::remove_all(Files::DraftOf(m_Data));
    Save();
    fs::create_directories(inTheWay);
    Save();
    EXPECT_TRUE(Told()) << "after a save that worked";
}

TEST_F(SaveNotices, AFullDiskIsToldInThePlayersOwnWords)
{
    const FileSizeLimit diskFull(1000);
    Boot();
    game->Wait(1);
    ASSERT_TRUE(Told());
    EXPECT_THAT(Notice(), HasSubstr("the disk is full"));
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
        Notices::ShowWaiting();
        game->Wait(1);
        EXPECT_FALSE(Told()) << "with a guide: " << guide;

        game->Tap("Panel_Dialog/Dialog_Btn");
        game->Wait(1);
        EXPECT_FALSE(UIMgr::UIOpened<Panel_Dialog>());
        ASSERT_TRUE(Told());
        Confirm();
    }
}

} // namespace
} // namespace Pelcro

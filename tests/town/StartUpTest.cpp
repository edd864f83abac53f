/*
 * Checks the launch from the first frame: which missing or unreadable files stop the program and
 * with what message, which are merely reported, and which screens appear in what order. The
 * failure tests run the launch in a child process, because it may end the program, and match its
 * exit code and error output. The screen tests record what is visible at the end of each frame and
 * compare the whole sequence.
 */
#include "engine/platform/Folders.h"
#include "engine/platform/Locale.h"
#include "engine/render/ScreenHold.h"
#include "playtest/Objects.h"
#include "support/TempFolder.h"
#include "support/TownTest.h"
#include "tasks/comics/Panel_Comic.h"
#include "town/Boot.h"
#include "town/Panel_Start.h"

#include <gmock/gmock.h>

namespace Pelcro {
namespace {

namespace fs = std::filesystem;

class StartUp : public TownTest {
protected:
    // Lets the game find every asset file but one.
    void Lose(const std::string& bundle)
    {
        // Each bundle gets a mirror of its own, since links left from an earlier call would supply
        // the file that is now to be lost.
        const fs::path mirror = m_Mirrors.Path() / bundle;
        fs::create_directory(mirror);
        // The walk yields a directory before its contents, so the parent of every twin already
        // exists.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_Assets)) {
            const fs::path twin = mirror / entry.path().lexically_relative(m_Assets);
            if (entry.is_directory())
                fs::create_directory(twin);
            else if (twin.filename() != bundle)
                fs::create_symlink(entry, twin);
        }
        Folders::SetAssets(mirror);
    }

    // As the real program does, it runs on whatever errors the engine has caught.
    static void RunUnwatched()
    {
        // Qualified, because the fixture has a Boot of its own that would otherwise be chosen.
        Pelcro::Boot();
        // Gives the launch 300 frames to stop by itself; if it returns instead, the exit
        // expectation fails.
        for (int frame = 0; frame < 300; ++frame)
            World::Step();
    }

private:
    // Taken when the fixture is built, before Lose redirects the assets folder. A second call
    // therefore mirrors the full set, not the previous mirror with its gap.
    const fs::path m_Assets = Folders::Assets();
    TempFolder m_Mirrors;
};

TEST_F(StartUp, WithoutSomethingItNeedsTheGameSaysSoAndStops)
{
    for (const auto& [bundle, reason] : {std::pair{"level_data", "Level_Data"},
                                         {"panel_start", "loading screen"},
                                         {"scene_main", "Main"},
                                         {"mapitem_0", "mapitem_0"}}) {
        Lose(bundle);
        // The bundles are hidden in the parent, but the launch runs in the child, so its exit
        // leaves the loop free to go on.
        EXPECT_EXIT(RunUnwatched(), testing::ExitedWithCode(1), std::string("cannot start.*") + reason) << bundle;
    }
}

// The player is told in the player's own language, whatever the folder is called.
TEST_F(StartUp, ASaveThatCannotBeReadStopsItInThePlayersWords)
{
    const TempFolder folder;
    const fs::path save = folder.Path() / "存档 1" / "PlayerData.data";
    // Makes a directory where the save file belongs, so something is found there that cannot be
    // read as a file. The space and the Chinese characters in the path must survive into the
    // message.
    fs::create_directories(save);
    Folders::SetData(save.parent_path());
    for (const auto& [language, told] :
         {std::pair{"en", "The save " + save.string() + " can't be read (it is not a file)."},
          {"zh-CN", "无法读取存档 " + save.string() + "（它不是普通文件）。"}}) {
        Locale::Override(language);
        // Matched as plain text, because the dots and brackets in the message would have a meaning
        // in a regular expression.
        EXPECT_EXIT(RunUnwatched(), testing::ExitedWithCode(1), testing::HasSubstr(told)) << language;
    }
}

TEST_F(StartUp, ALaterTownThatIsMissingIsReported)
{
    Lose("mapitem_1");
    const auto travel = [this] {
        Boot();
        GameMgr::ChangeMap(1);
        for (int frame = 0; frame < 5; ++frame)
            World::Step();
        // Reached only if the game survived the five frames. Code 0 thus tells a reported loss
        // from a stop, which exits with 1.
        std::_Exit(0);
    };
    EXPECT_EXIT(travel(), testing::ExitedWithCode(0), "mapitem_1 is missing");
}

TEST_F(StartUp, TheLogoIsInTheLanguageOfTheTexts)
{
    game.emplace(playtest::Options{.language = "fr"});
    // There is no French logo among the two, so the English one must be the one shown.
    EXPECT_TRUE(playtest::FindObject("Panel_Start/m_Icon_en").IsActive());
    EXPECT_FALSE(playtest::FindObject("Panel_Start/m_Icon_cn").IsActive());
}

// What each frame from the launch on shows, as it is drawn: a run of frames that show the same counts once, and a held
// frame shows what was shown before.
class Launch : public TownTest {
protected:
    std::vector<std::string> Screens()
    {
        game->Wait(1);
        return m_Screens;
    }

private:
    void See()
    {
        // A held frame repeats the earlier picture, so the state behind it is not what the player
        // sees.
        if (ScreenHold::IsHeld())
            return;
        const char* screen = "nothing";
        // The order matters: while the loading screen or the story is open it counts as the
        // screen, even if a town is already loaded behind it.
        if (UIMgr::UIOpened<Panel_Start>())
            screen = "loading";
        else if (UIMgr::UIOpened<Panel_Comic>())
            screen = "story";
        else if (GameMgr::GetCurrentDataMgr())
            screen = "town";
        if (m_Screens.empty() || m_Screens.back() != screen)
            m_Screens.emplace_back(screen);
    }

    std::vector<std::string> m_Screens;
    // Declared after the list it fills, so it is destroyed first and no late frame writes to a
    // list that is gone.
    Subscription m_Seeing = World::On(Phase::AfterDestroys).Subscribe([this] { See(); });
};

TEST_F(Launch, TheLoadingScreenGivesWayToTheTownOnlyOnceItIsThere)
{
    Boot();
    EXPECT_EQ(Screens(), (std::vector<std::string>{"loading", "town"}));
}

TEST_F(Launch, AChangeOfTownKeepsTheOldPictureUntilTheNewTownIsThere)
{
    Boot();
    GoTo(1);
    // A blank or loading frame during the change would add entries, such as nothing and then town
    // again; an unchanged list proves there was none.
    EXPECT_EQ(Screens(), (std::vector<std::string>{"loading", "town"}));
}

TEST_F(Launch, AFirstLaunchGoesFromTheLoadingScreenStraightToTheStory)
{
    game.emplace();
    EXPECT_EQ(Screens(), (std::vector<std::string>{"loading", "story"}));
}

} // namespace
} // namespace Pelcro

/*
 * Runs short playtest scripts against a blank player and compares the text they print, or the
 * Failure they throw, with what is expected.
 */
#include "data/Player.h"
#include "engine/platform/Folders.h"
#include "playtest/Script.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sstream>

namespace playtest {
namespace {

TEST(PlaytestMembers, AScriptReadsSetsAndChecksTheSave)
{
    const TempFolder folder;
    Folders::SetData(folder.Path());
    Game game;
    // Start from a blank player; no frame runs below.
    const auto started = std::exchange(Pelcro::PlayerDataMgr::PlayerData, std::make_unique<Pelcro::PlayerData>());
    Pelcro::Player().MapDatas.Add(0);
    const auto run = [&](const std::string& text) {
        std::istringstream script(text);
        std::ostringstream out;
        RunScript(game, script, "test", out);
        return out.str();
    };

    // The number has 21 digits, more than a 64-bit integer can hold, so it must be set and read
    // back without passing through one.
    EXPECT_EQ(run("set MapDatas.0.Gold 100000000000000000000\nget MapDatas.0.Gold"), "100000000000000000000\n");
    EXPECT_EQ(run("set Level 10\nget MapDatas.0.Status"), "0\n");
    for (const std::string holds : {"== 10", "!= 9", "< 11", "<= 10", "> 9", ">= 10"})
        EXPECT_NO_THROW(run("expect Level " + holds)) << holds;
    // Level is still 10 from the script above. The last entry fails for another reason: a single
    // equals sign is not accepted as a comparison.
    for (const std::string fails : {"== 9", "!= 10", "< 10", "<= 9", "> 10", ">= 11", "= 10"})
        EXPECT_THROW(run("expect Level " + fails), Failure) << fails;
    EXPECT_THROW(run("get Levle"), Failure);
}

} // namespace
} // namespace playtest

/*
 * Tests the script runner that plays the real game by taps, waits and checks. Each test puts
 * objects of its own into the running game, plays a few lines through Play, and compares the
 * printed text or the failure message. Since this game fails on logged errors, and the test
 * support counts errors as well, a test that provokes some has to announce them first.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Folders.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "playtest/Objects.h"
#include "playtest/Script.h"
#include "support/Errors.h"

#include <gmock/gmock.h>

#include <sstream>

using namespace playtest;
using testing::HasSubstr;

namespace {

// The real game, with a canvas of the test's own over all of it.
class Playtest : public testing::Test {
protected:
    // Three rows share a name and the first is hidden. An index counts shown objects only, so
    // Row[0] reads First and Row[1] reads Second. Under and Lid have the same box, and Lid comes
    // later, so it covers Under. The high order keeps the canvas in front of the game's own.
    void SetUp() override
    {
        Instantiate(Template(R"(
            <Canvas name="Fixture" order="30000">
              <Button name="Row" active="false" box="0 0 200 100"/>
              <Button name="Row" box="0 100 200 100"><Text name="Words" text="First" size="150 40"/></Button>
              <Button name="Row" box="0 200 200 100"><Text name="Words" text="Second" size="150 40"/></Button>
              <Button name="Gone" active="false" box="0 300 200 100"/>
              <Button name="Under" box="0 400 200 100"/>
              <Button name="Lid" box="0 400 200 100"/>
            </Canvas>)",
                             "fixture"));
    }

    // What the script prints, and then why it failed.
    std::string Play(const std::string& text)
    {
        // The failure's message follows whatever was printed before it, so an empty result means
        // that the script ran to its end and printed nothing.
        std::istringstream script(text);
        std::ostringstream out;
        try {
            RunScript(game, script, "test", out);
        } catch (const Failure& failure) {
            out << failure.what();
        }
        return out.str();
    }

    Game game{{.failOnLoggedErrors = true}};
};

} // namespace

TEST_F(Playtest, TapsReachShownObjectsAndTheClocksKeepStep)
{
    std::string taps;
    for (const char* index : {"0", "1"}) {
        Button& row = *FindObject(std::string("Fixture/Row[") + index + "]").Get<Button>();
        row.Listen(row.Clicked, [&taps, index] { taps += index; });
    }
    EXPECT_EQ(
        Play("# a comment\n\ntap Fixture/Row # another\ntap Fixture/Row[1]/Words\ntap 100 150\ntext Fixture/Row[1]"),
        "Second\n");
    // The plain path takes the first shown row, 0; the tap on the words of Row[1] reaches the
    // button around them, 1; and the point 100 150 is the middle of row 0's box.
    EXPECT_EQ(taps, "010");

    const DateTime before = Clock::Now();
    EXPECT_EQ(Play("wait 2\naway 3600"), "");
    // The tolerance is far below a thirtieth of a second, so a single frame too many or too few
    // would fail.
    EXPECT_NEAR((Clock::Now() - before).TotalSeconds(), 3602 + 1.0 / 30, 1e-4);
}

TEST_F(Playtest, ABuildingIsPannedToAndTappedWhereNothingStandsInFrontOfIt)
{
    // The game's objects and the fixture's canvas are hidden, so that only the village can take
    // the tap.
    for (const Ref<SceneObject>& object : World::Root().Children())
        object->SetActive(false);
    // With positions as centres, the Mill covers 8 to 10 across and 14 to 16 up, and the Tree 8.5
    // to 9.5 and 13.5 to 15.5. The Mill's centre is behind the Tree, so the tap has to find a spot
    // at its side or top.
    Instantiate(Template(R"(
        <Object name="Village">
          <Camera with="TouchCamera" boundary="-10 -20 10 20"/>
          <Collider name="Mill" pos="9 15" size="2 2"/>
          <Collider name="Tree" pos="9 14.5" size="1 2"/>
        </Object>)",
                         "village"));
    EXPECT_EQ(Play("tap Village/Mill"), "");
    EXPECT_EQ(Collider::At(Camera::Main()->ScreenToWorld(Input::PointerPosition()))->Object().Name(), "Mill");
}

TEST_F(Playtest, AFailureNamesItsLineAndItsReason)
{
    const std::pair<const char*, const char*> cases[] = {
        {"wait 0\njump", "test:2: jump: there is no such command"},
        {"wait", "write wait SECONDS"},
        {"wait soon", "soon is not a number"},
        {"tap Fixture/Nothing", "there is no object"},
        {"tap Fixture/Gone", "Gone is hidden"},
        {"tap Fixture/Under", "covered by Fixture/Lid"},
    };
    for (const auto& [script, message] : cases)
        EXPECT_THAT(Play(script), HasSubstr(message));
}

TEST_F(Playtest, FailsOnWhatTheGameItselfWouldPassOver)
{
    Text& label = *FindObject("Fixture/Words").Get<Text>();
    // The game catches what a delayed call throws and plays on, so the script itself has to notice
    // and fail.
    label.Later(0.1f, [] { throw std::runtime_error("expected by the test"); });
    ExpectCaughtErrors(1);
    EXPECT_THAT(Play("wait 1"), HasSubstr("caught an error"));

    Assets::Resolve<Sprite>("kit/no_such_picture");
    EXPECT_THAT(Play("wait 1"), HasSubstr("missing asset kit/no_such_picture"));

    const std::string shot = "shot " + (Folders::Data() / "shot.png").string();
    // One label gets three texts, each wrong in its own way; the last is too long for its box of
    // 150 by 40.
    for (const auto& [words, message] : {std::pair{"Error!", "lacks its text"},
                                         {"\U0001F950", "lacks a glyph"},
                                         {"Far too many words for so small a box", "overflows its box"}}) {
        label.SetText(words);
        EXPECT_THAT(Play(shot), HasSubstr(message));
    }
}

TEST_F(Playtest, FailsOnAnErrorThatTheGameLogsUnlessTheLineBeforeExpectsIt)
{
    Text& label = *FindObject("Fixture/Words").Get<Text>();
    const auto missLater = [&label](int count) {
        label.Later(0.1f, [count] {
            for (int miss = 0; miss < count; ++miss)
                Log::Error("no such row");
        });
    };
    // The calls of missLater below log 1, 2 and 1 errors, 4 in all.
    ExpectLoggedErrors(4);
    missLater(1);
    EXPECT_THAT(Play("wait 1"), HasSubstr("test:1: wait 1: the game logged an error: no such row"));
    missLater(2);
    // An expectation covers only the line after it. Both errors fall in the first wait, and the
    // second wait must log none.
    EXPECT_EQ(Play("expect errors 2\nwait 1\nwait 1"), "");
    missLater(1);
    EXPECT_THAT(Play("expect errors 2\nwait 1"),
                HasSubstr("test:2: wait 1: the game logged 1 fewer errors than expected"));
    EXPECT_THAT(Play("expect errors 1\nwait 0\nwait 1"), HasSubstr("test:2: wait 0: the game logged 1 fewer"));
    EXPECT_THAT(Play("expect errors 1\nrestart 0"), HasSubstr("test:2: restart 0: errors cannot be expected"));
    EXPECT_THAT(Play("wait 0\nexpect errors 1"),
                HasSubstr("test:2: errors are expected of a line that does not follow"));
}

/*
 * Plays animations of a small parsed skeleton on numbered tracks and checks which one is current
 * and which events were heard. The fixture gives the figure its data before each test, and
 * PlayingAfter advances the world and then reads track 0. Listeners belong to the one entry that
 * SetAnimation returned, not to the track.
 */
#include "engine/motion/SkeletonGraphic.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// Without a length, an animation lasts until its last key or event, so enter and idle take 1 s
// each.
constexpr std::string_view kFigure = R"(<skeleton>
    <bone name="body"><bone name="tail" order="-1"><bone name="tip"/></bone><bone name="head"/></bone>
    <animation name="enter"><event time="0.5" name="half"/><event time="1" name="end"/></animation>
    <animation name="idle"><track bone="head" angle="0: 0, 1: 10"/></animation>
    <animation name="blink" length="0.2"><event time="0" name="shut"/></animation>
</skeleton>)";

struct SkeletonTest : testing::Test {
    SkeletonTest() { figure.SetSkeletonData(SkeletonData::Parse(kFigure, "figure")); }

    // Gives an empty name when track 0 has no entry. The calls add up, since each goes on from
    // where the world stands.
    std::string PlayingAfter(float seconds) const
    {
        World::RunFor(seconds);
        return figure.Current(0) ? figure.Current(0)->playhead.GetClip().name : "";
    }

    SkeletonGraphic& figure = World::Create("Figure").Add<SkeletonGraphic>();
};

TEST_F(SkeletonTest, QueuedAnimationsFollowAndEventsComeUnseen)
{
    figure.Listen(figure.SetAnimation(0, "enter", false)->Event, Journal::Note);
    figure.AddAnimation(0, "idle", true);
    EXPECT_EQ(PlayingAfter(0.9f), "enter");
    EXPECT_EQ(PlayingAfter(2.5f), "idle");
    EXPECT_EQ(Journal::Take(), "half end");

    figure.AddAnimation(0, "enter", false);
    // Idle began at 1 and the time is now 3.7, so its lap has until 4 to run before enter takes
    // over. Enter then stays current after its end, as nothing is queued behind it.
    EXPECT_EQ(PlayingAfter(0.3f), "idle");
    EXPECT_EQ(PlayingAfter(5), "enter");
}

TEST_F(SkeletonTest, AQueuedAnimationTakesOverAtTheEndOfALapAndHearsNothingOfTheNext)
{
    figure.Listen(figure.SetAnimation(0, "blink", true)->Event, Journal::Note);
    EXPECT_EQ(PlayingAfter(0.3f), "blink");
    figure.AddAnimation(0, "idle", true);
    // Blink has shut at 0 and 0.2 and gives way at 0.4, in the middle of this step to 0.6. The
    // shut that would open another lap at 0.4 must not be heard.
    World::Step(0.3f);
    EXPECT_EQ(PlayingAfter(0), "idle");
    EXPECT_EQ(Journal::Take(), "shut shut");
}

TEST_F(SkeletonTest, AnEventMayTakeTheSkeletonAway)
{
    // The data goes away while the tracks are being advanced, with a second track still playing.
    figure.Listen(figure.SetAnimation(0, "enter", true)->Event, [&] { figure.SetSkeletonData(nullptr); });
    figure.SetAnimation(1, "idle", true);
    EXPECT_EQ(PlayingAfter(2), "");
}

TEST_F(SkeletonTest, BonesInheritTheirOrderAndFaultsAreNamed)
{
    // Bones count in markup order: body 0, tail 1, tip 2, head 3. Tip takes the -1 of tail, so
    // both are drawn before body.
    EXPECT_THAT(figure.GetSkeletonData()->drawOrder, testing::ElementsAre(1, 2, 0, 3));
    EXPECT_THROW(figure.SetAnimation(0, "dance", false), std::invalid_argument);
    EXPECT_THAT(
        [] { SkeletonData::Parse("<skeleton><animation name='a'>\n<track bone='x'/></animation></skeleton>", "owl"); },
        testing::ThrowsMessage<TemplateError>(testing::HasSubstr("owl:2")));
}

} // namespace

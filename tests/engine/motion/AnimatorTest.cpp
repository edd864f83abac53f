/*
 * Builds small scenes from markup, advances the world by hand and checks what the Animator does to
 * its objects, clips and events. Make puts the Animator under a Probe, which turns an event such
 * as Ping into a Journal entry like P.ping. Journal::Take empties the journal, so a later check
 * sees just what came after the earlier one.
 */
#include "engine/motion/Animator.h"

#include "support/Errors.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

namespace {

// An animator with these clips, under a probe that hears its events.
Animator& Make(const std::string& clips, const std::string& settings = "")
{
    return *Build("<Probe name='P' hooks='false'><Animator " + settings + ">" + clips +
                  "<Object name='Part' pos='1 0' scale='2'/></Animator></Probe>")
                .GetInChildren<Animator>();
}

TEST(Animator, MovesRelativeToRestAndPutsBackWhatIsCutShort)
{
    // After 3.5 laps move stands at 50, which is 0.5 units. OutQuad gives 0.75 at half time, so
    // the scale track stands at 1.75, and times the rest scale of 2 that makes 3.5.
    Animator& animator = Make("<clip name='Hop' loop='true' ease='Linear'>"
                              "<track path='Part' move='0: 0 0, 1: 0 100' scale='0: 1, 1: 2 OutQuad'/></clip>");
    SceneObject& part = *animator.Object().Find("Part");
    World::RunFor(3.5f);
    EXPECT_NEAR(part.Position().y, 0.5f, 1e-3f);
    EXPECT_NEAR(part.Scale().x, 3.5f, 1e-3f);

    // A position set from outside becomes the new rest. Stop therefore returns to 7, 0 and not to
    // the 1, 0 of the markup, while the scale goes back to 2.
    part.SetPosition({7, 0});
    World::Step();
    animator.Stop();
    EXPECT_EQ(part.Position(), Vec2(7, 0));
    EXPECT_EQ(part.Scale(), Vec2(2));
}

TEST(Animator, EachEventComesOnceALapHoweverLongTheStep)
{
    // No length is given, so the last event ends the lap at 0.1. One step of 0.25 crosses 0, 0.1
    // and 0.2, and at each seam Pong of the old lap comes before Ping of the new one, whatever
    // their order in the markup.
    Make("<clip name='Fast' loop='true'><event time='0.1' name='Pong'/><event time='0' name='Ping'/></clip>");
    World::Step(0.25f);
    EXPECT_EQ(Journal::Take(), "P.ping P.pong P.ping P.pong P.ping");
}

TEST(Animator, AClipThatHidesItselfStillSendsItsLastEventWhichMayReplayIt)
{
    // The track names no path, so at time 1 it hides the animator's own object, in the same moment
    // as the event falls due.
    Animator& animator =
        Make("<clip name='Gain'><track active='0: true, 1: false'/><event time='1' name='Ping'/></clip>");
    int queued = 1;
    animator.Object().GetInParent<Probe>()->onPing = [&] {
        // Only the first Ping replays the clip: it runs from 1 to 2, so the object is active at
        // 1.5 and hidden for good at 3.5.
        if (queued-- > 0)
            animator.Play("Gain");
    };
    World::RunFor(1.5f);
    EXPECT_TRUE(animator.IsActive());
    World::RunFor(2);
    EXPECT_FALSE(animator.IsActive());
    EXPECT_EQ(Journal::Take(), "P.ping P.ping");
    EXPECT_GT(animator.NormalizedTime(), 1);
}

TEST(Animator, PausesWhileInactiveUnlessItRestarts)
{
    // At half speed, 0.5 s before and after the break give 0.25 each. They add up to 0.5 when the
    // clip resumes; with restart the first quarter is lost. The 5 s spent inactive count in
    // neither case.
    for (const auto& [settings, expected] : {std::pair{"speed='0.5'", 0.5f}, {"speed='0.5' restart='true'", 0.25f}}) {
        Animator& animator = Make("<clip name='Show' length='1'/>", settings);
        World::RunFor(0.5f);
        animator.SetActive(false);
        World::RunFor(5);
        animator.SetActive(true);
        World::RunFor(0.5f);
        EXPECT_NEAR(animator.NormalizedTime(), expected, 1e-3f);
    }
}

TEST(Animator, ParametersChooseTheState)
{
    // Opening cannot restart from Open, because its from does not list it. Closing has no next, so
    // it is still current long after its 1 s. Two has no from and can be entered from Closing.
    Animator& animator = Make(R"(
        <clip name="Closed"/>
        <clip name="Opening" when="isOn Buff" from="Closed Closing" length="1" next="Open"/>
        <clip name="Open" loop="true" length="1"/>
        <clip name="Closing" when="!isOn" from="Open" length="1"/>
        <clip name="Two" when="state=2"/>)",
                              "parameters='Buff'");
    const auto stateAfter = [&](float seconds) {
        World::RunFor(seconds);
        return animator.CurrentClip();
    };
    EXPECT_EQ(stateAfter(1), "Closed");
    animator.SetBool("isOn", true);
    EXPECT_EQ(stateAfter(0.5f), "Opening");
    EXPECT_EQ(stateAfter(3), "Open");
    animator.SetBool("isOn", false);
    EXPECT_EQ(stateAfter(3), "Closing");
    animator.SetInteger("state", 2);
    EXPECT_EQ(stateAfter(0.1f), "Two");
}

TEST(Animator, ATriggerWaitsForActivityAndFiresOnce)
{
    Animator& animator = Make("<clip name='Upgrade' when='Upgrade'><event time='0.5' name='Ping'/></clip>");
    // The second round shows that the trigger was used up by the first and can be set again. Two
    // seconds leave room for further pings if it stayed set.
    for (int round = 0; round < 2; ++round) {
        animator.SetActive(false);
        animator.SetTrigger("Upgrade");
        World::RunFor(2);
        EXPECT_EQ(Journal::Take(), "");
        animator.SetActive(true);
        World::RunFor(2);
        EXPECT_EQ(Journal::Take(), "P.ping");
    }
}

TEST(Animator, FaultyClipsAreReported)
{
    const std::pair<std::string, std::string> faults[] = {
        {"<track path='Nobody'/>", "Nobody"},
        {"<track scael='1'/>", "no such channel"},
        {"<track angle='1: 0, 0: 1'/>", "order of time"},
        {"<track angle='0: 1 Sideways'/>", "Sideways"},
        {"<track angle='0:'/>", "no value"},
        {"<event name='Ping'/>", "time"},
    };
    for (const auto& [markup, complaint] : faults)
        EXPECT_THAT(BuildError("<Animator><clip name='A'>\n" + markup + "</clip></Animator>"),
                    AllOf(HasSubstr("test:2"), HasSubstr(complaint)));

    // An event that nobody handles passes the build and is reported when it is sent.
    Make("<clip name='A'><event time='0' name='Unheard'/></clip>");
    World::RunFor(1);
    ExpectCaughtErrors(1);
}

} // namespace

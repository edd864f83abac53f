/*
 * Checks when coroutine routines resume, what stops them and when their memory is freed.
 * Probe::Start runs a routine at once up to its first wait; from then on World::Step resumes it.
 * Progress is read from the Journal, so a missing note means that a routine ended early.
 */
#include "engine/scene/Chain.h"
#include "support/Errors.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The name is taken by value because the routine outlives the call that made it.
Routine Steps(std::string name, float first, float second)
{
    Journal::Note(name + "0");
    co_await Seconds(first);
    Journal::Note(name + "1");
    co_await Seconds(second);
    Journal::Note(name + "2");
}

Routine Failing()
{
    co_await NextFrame();
    throw std::runtime_error("in a routine");
}

// The pointer lives as long as the routine's frame, so its use count tells whether that frame has
// been freed.
Routine Holding([[maybe_unused]] std::shared_ptr<int> held, Routine inner)
{
    co_await inner;
    Journal::Note("after");
}

TEST(Routine, WaitsResumeInALaterFrameInTheOrderTheyStarted)
{
    Probe& probe = QuietProbe();
    probe.Start(Steps("a", 0, 0.2f));
    probe.Start(Steps("b", 0.2f, 0));
    EXPECT_EQ(Journal::Take(), "a0 b0");
    World::Step(0.1f);
    EXPECT_EQ(Journal::Take(), "a1");
    // The time is now 0.4. b has waited since 0 and a's second wait began at 0.1, so b goes first.
    // b's next wait is zero seconds long but still takes until the following frame.
    World::Step(0.3f);
    EXPECT_EQ(Journal::Take(), "b1 a2");
    World::Step(0.1f);
    EXPECT_EQ(Journal::Take(), "b2");
}

TEST(Routine, AWaitBegunInAnUpdateOutlastsThatFrame)
{
    Probe& probe = QuietProbe();
    // Streams run before routines within a frame, so without special care these waits would end in
    // the frame they began in.
    const Subscription stream = probe.EveryFrame([&] {
        probe.After(0, Journal::Noting("zero"));
        probe.Start(Chain().Until([] { return true; }).Do(Journal::Noting("until")));
    });
    World::Step();
    // Keeps the second frame from starting another pair.
    stream.End();
    EXPECT_EQ(Journal::Take(), "");
    World::Step();
    EXPECT_EQ(Journal::Take(), "zero until");
}

TEST(Routine, AnInnerFailureEndsTheOuterAndNothingElse)
{
    Probe& probe = QuietProbe();
    probe.Start(Holding({}, Failing()));
    probe.Start(Holding({}, Steps("a", 0, 0)));
    World::RunFor(1);
    EXPECT_EQ(Journal::Take(), "a0 a1 a2 after");
    ExpectCaughtErrors(1);
}

TEST(Routine, OneThatHidesItsObjectStopsAtItsNextWaitAndIsFreed)
{
    Probe& probe = QuietProbe();
    const auto held = std::make_shared<int>();
    // Begun before the chain, so b is already waiting when the chain hides the probe. Showing it
    // again one step later doesn't bring b back.
    probe.After(0, [&] { probe.Start(Steps("b", 0, 0)); });
    probe.Start(Holding(held, Chain()
                                  .Delay(0)
                                  .Do([&] { probe.SetActive(false); })
                                  .Do([&] { probe.SetActive(true); })
                                  .Do(Journal::Noting("same-step"))
                                  .Delay(0)));
    World::RunFor(1);
    // The chain runs on to its next wait and ends there, so neither b1 nor "after" is noted.
    EXPECT_EQ(Journal::Take(), "b0 same-step");
    EXPECT_EQ(held.use_count(), 1);
}

TEST(Routine, RepeatingCallsKeepTheirBeatAndSurviveAFault)
{
    int calls = 0;
    QuietProbe().Repeat(0.25f, 0.25f, [&] {
        if (++calls == 1)
            throw std::runtime_error("once");
    });
    World::RunFor(100);
    // 100 / 0.25 = 400, the failed call included. Lateness of single frames must not add up, or
    // calls would go missing.
    EXPECT_EQ(calls, 400);
    ExpectCaughtErrors(1);
}

TEST(Routine, AnEndlessChainWithoutWaitsRunsOnceAFrame)
{
    QuietProbe().Start(Chain().Do(Journal::Noting("x")).Repeat());
    World::Step();
    // One x comes from Start and one from the frame. Each round has to give way to the next frame,
    // or the chain would never return.
    EXPECT_EQ(Journal::Take(), "x x");
}

} // namespace

/*
 * Checks what subscribers of an Observable hear, and in which order, also when one of them sets,
 * ends, subscribes, throws or destroys the source while it is being told. Callbacks write notes to
 * the shared Journal, and Journal::Take hands them over as one line to compare. Limits of whole
 * numbers are checked on the values alone.
 */
#include "support/Errors.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

#include <climits>

using namespace engine;

namespace {

auto Noting(std::string name)
{
    return [name](int value) { Journal::Note(name + std::to_string(value)); };
}

TEST(Observable, DeliversAtOnceThenEachChangeInOrder)
{
    Probe& owner = QuietProbe();
    Observable<int> value = 1;
    owner.Watch(value, Noting("a"));
    owner.Watch(value, Noting("b"));
    // Setting the value already held tells nobody, so "a1 b1" comes once.
    value = 1;
    value += 1;
    // The copy takes the value without the watchers: its 7 leaves no note.
    Observable<int> copy = value;
    copy = 7;
    EXPECT_EQ(Journal::Take(), "a1 b1 a2 b2");
}

TEST(Observable, AWholeNumberStopsAtItsLimits)
{
    Observable<int> tally = INT_MAX;
    ++tally;
    tally += 5;
    EXPECT_EQ(tally, INT_MAX);
    Observable<int> debt = INT_MIN;
    --debt;
    debt -= 1;
    EXPECT_EQ(debt, INT_MIN);
    Observable<int64_t> purse = INT64_MAX - 1;
    purse += INT64_MAX;
    EXPECT_EQ(purse, INT64_MAX);
    purse -= INT64_MAX;
    EXPECT_EQ(purse, 0);
}

TEST(Observable, ASubscriberMaySubscribeAndUnsubscribe)
{
    Probe& owner = QuietProbe();
    Observable<int> value;
    Subscription first, second;
    // On 1, second ends before its turn, and Watch notes "new1" at once but is not told of 1
    // again. On 2 the newcomer comes last.
    first = owner.Listen(value.Changed(), [&] {
        first.End();
        second.End();
        owner.Watch(value, Noting("new"));
    });
    second = owner.Listen(value.Changed(), Noting("ended"));
    owner.Listen(value.Changed(), Noting("last"));
    value = 1;
    value = 2;
    EXPECT_EQ(Journal::Take(), "new1 last1 last2 new2");
}

// As when one watcher restarts a timer that has run out: the others must still hear of the 0.
TEST(Observable, ANestedSetIsDeliveredInsideTheOuterOneAndNoValueIsLost)
{
    Probe& owner = QuietProbe();
    Observable<int> timer = 1;
    owner.Listen(timer.Changed(), Noting("a"));
    owner.Watch(timer, [&](int left) {
        if (left == 0)
            timer = 9;
    });
    owner.Listen(timer.Changed(), Noting("b"));
    timer = 0;
    EXPECT_EQ(timer.Get(), 9);
    EXPECT_EQ(Journal::Take(), "a0 a9 b9 b0");
}

TEST(Observable, TheSourceMayDieWhileNotifying)
{
    Probe& owner = QuietProbe();
    auto value = std::make_unique<Observable<int>>();
    // The callback destroys the source in mid-delivery, so "later" must be neither called nor left
    // active.
    owner.Listen(value->Changed(), [&] { value.reset(); });
    const Subscription later = owner.Listen(value->Changed(), Noting("later"));
    value->Set(1);
    EXPECT_EQ(Journal::Take(), "");
    EXPECT_FALSE(later.IsActive());
    owner.Object().Destroy();
    World::Step();
}

TEST(Observable, AFaultySubscriberDoesNotSilenceTheOthers)
{
    Probe& owner = QuietProbe();
    Observable<int> value;
    // Watch calls at once and again on the change, hence two errors.
    owner.Watch(value, [] { throw std::runtime_error("in a subscriber"); });
    owner.Watch(value, Noting("b"));
    value = 1;
    EXPECT_EQ(Journal::Take(), "b0 b1");
    ExpectCaughtErrors(2);
}

} // namespace

/*
 * Checks easing, curves and tweens by running the world for set times and reading the object. A
 * tween takes its start value when it begins to move, not when it is made, and the default ease is
 * OutQuad. Several tests end, replace or chain tweens in mid-flight, to pin down when callbacks
 * run and when handles go dead.
 */
#include "engine/motion/Tween.h"

#include "engine/motion/Curve.h"
#include "support/Errors.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kClose = 1e-3f;

struct TweenTest : testing::Test {
    SceneObject& object = World::Create("Object");

    // Time adds up over the calls: XAfter(1) twice reads x at 1 s and at 2 s.
    float XAfter(float seconds) const
    {
        World::RunFor(seconds);
        return object.Position().x;
    }
};

TEST(Ease, EveryEaseRunsUnbrokenFromZeroToOne)
{
    // Casting an index to Ease needs the enumerators from InSine to InOutBounce to follow one
    // another without gaps. Neighbouring samples may differ by 0.02, which allows a slope of 20
    // but no jump.
    for (int index = static_cast<int>(Ease::InSine); index <= static_cast<int>(Ease::InOutBounce); ++index)
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Eased(Ease(index), step / 1000.0f), Eased(Ease(index), (step + 1) / 1000.0f), 0.02f) << index;
}

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds)
{
    // A key is time, value, then the tangents in and out. Half way the values give 0.5, and the
    // incoming -4 adds 4 / 8, which makes 1.
    const Curve fade{{0, 1}, {1, 0, -4, 0}};
    EXPECT_FLOAT_EQ(fade.Evaluate(0.5f), 1);
    EXPECT_EQ(fade.Evaluate(-1), 1);
    EXPECT_EQ(fade.Evaluate(2), 0);
    // Keys parsed without tangents are joined by straight lines: a quarter of the way from 0 to 8
    // is 2.
    EXPECT_FLOAT_EQ(Curve::Parse("0: 0, 2: 8, 3: 0").Evaluate(0.5f), 2);
}

TEST_F(TweenTest, EasesOutFromWhereTheTargetIsAfterTheDelay)
{
    TweenPosition(object, {200, 0}, 1).Delay(0.5f).Then(Journal::Noting("done"));
    EXPECT_EQ(XAfter(0.4f), 0);
    object.SetPosition({100, 0});
    // The tween starts at 0.5 from the 100 set during the delay. At 1.0 it is half done, and
    // OutQuad gives 100 + 0.75 * 100.
    EXPECT_NEAR(XAfter(0.6f), 175, 0.01f);
    EXPECT_EQ(XAfter(0.5f), 200);
    EXPECT_EQ(Journal::Take(), "done");
}

TEST_F(TweenTest, LoopsEndOnTheRightSide)
{
    const std::tuple<int, LoopType, float, float> cases[] = {
        {2, LoopType::Yoyo, 8, 0}, {3, LoopType::Yoyo, 8, 10}, {2, LoopType::Restart, 2, 10}};
    for (const auto& [loops, type, inSecondLoop, atEnd] : cases) {
        object.SetPosition({0, 0});
        TweenPosition(object, {10, 0}, 1).Ease(Ease::Linear).Loops(loops, type);
        EXPECT_NEAR(XAfter(1.2f), inSecondLoop, kClose);
        EXPECT_EQ(XAfter(3), atEnd);
    }
}

TEST_F(TweenTest, ANewOneLeavesTheOlderRunning)
{
    TweenPosition(object, {10, 0}, 2);
    TweenPosition(object, {-5, 0}, 1);
    // While both run, the newer one has the last word in a frame. The older goes on underneath and
    // shows again once the newer has ended.
    EXPECT_EQ(XAfter(1), -5);
    EXPECT_EQ(XAfter(1), 10);
}

TEST_F(TweenTest, CompleteRunsTheCallbackOnceAndKillNever)
{
    Tween tween = TweenPosition(object, {10, 0}, 1).Then([&] {
        Journal::Note("completed");
        // The tween is already completing here, so this must not run its callback again. It has to
        // come before the next tween is made, or that one would be completed too.
        CompleteTweens(object);
        tween = TweenPosition(object, {20, 0}, 1).Then(Journal::Noting("killed"));
    });
    tween.Complete();
    KillTweens(object);
    tween.Complete();
    EXPECT_EQ(XAfter(2), 10);
    EXPECT_EQ(Journal::Take(), "completed");
}

TEST_F(TweenTest, ASequenceRunsInTurnAndDiesWithItsHead)
{
    TweenPosition(object, {10, 0}, 1).Next(TweenPosition(object, {4, 0}, 1).Ease(Ease::Linear));
    // The second part starts from the 10 where the first ended and is half way to 4. Had it kept
    // the 0 from when it was made, x would be 2.
    EXPECT_NEAR(XAfter(1.5f), 7, kClose);
    EXPECT_EQ(XAfter(0.5f), 4);

    const Tween head = TweenScale(object, 2, 1);
    const Tween tail = head.Next(TweenPosition(object, {50, 0}, 1));
    head.Kill();
    EXPECT_EQ(XAfter(3), 4);
    EXPECT_FALSE(tail);
}

TEST_F(TweenTest, ASequenceKeepsTimeWhicheverPartWasMadeFirst)
{
    for (const bool tailFirst : {false, true}) {
        object.SetPosition({0, 0});
        const auto tail = [&] { return TweenPosition(object, {20, 0}, 1).Ease(Ease::Linear); };
        // Made first, the tail comes before its head in age. It must still begin at 1 s and stand
        // at 10 half a second later.
        Tween early = tailFirst ? tail() : Tween();
        const Tween head = TweenScale(object, 2, 1);
        head.Next(tailFirst ? early : tail());
        EXPECT_NEAR(XAfter(1.5f), 10, kClose) << tailFirst;
        EXPECT_EQ(XAfter(0.5f), 20);
    }
}

TEST_F(TweenTest, EndsWithItsSecondOwnerAndReleasesItsCallback)
{
    SceneObject& owner = World::Create("Owner");
    const auto held = std::make_shared<int>();
    const Tween kept = TweenPosition(object, {10, 0}, 1).OwnedBy(owner).Then([held] { Journal::Note("dangling"); });
    // No handle to this paused tween is kept, so nothing can resume it through one.
    TweenScale(object, 2, 1).Then([held] {}).Pause();
    owner.Destroy();
    EXPECT_LT(XAfter(2), 1);
    EXPECT_EQ(Journal::Take(), "");
    // Both callbacks held a copy, and both are gone even though the handle kept is still in scope.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TweenTest, PausesAndGoesOn)
{
    const Tween tween = TweenPosition(object, {10, 0}, 1).Ease(Ease::Linear).Loops(Tween::kForever);
    World::RunFor(7.2f);
    tween.Pause();
    // After 7.2 laps x is 2. The pause holds it there, and 0.1 s of play adds 1.
    EXPECT_NEAR(XAfter(0.5f), 2, kClose);
    tween.Play();
    EXPECT_NEAR(XAfter(0.1f), 3, kClose);
}

TEST_F(TweenTest, JoltsComeBackAndRotationTakesTheShortWay)
{
    TweenPunchScale(object, -0.1f, 0.2f);
    TweenShakePosition(object, 1.5f, 20, 20, 90, false);
    // From 0 to 350 the short way is 10 degrees backwards, so half way the angle reads 355.
    TweenRotate(object, 350, 0.2f).Ease(Ease::Linear);
    World::RunFor(0.1f);
    EXPECT_NEAR(object.Scale().x, 0.9f, kClose);
    EXPECT_NE(object.Position(), Vec2(0));
    EXPECT_NEAR(object.Angle(), 355, kClose);
    EXPECT_EQ(XAfter(2), 0);
    EXPECT_EQ(object.Scale(), Vec2(1));
}

TEST_F(TweenTest, AFaultyOneIsReportedOnce)
{
    // The bare object has nothing to fade. Two seconds bring a single error and no callback, so
    // the tween is dropped when it first fails.
    TweenFade(object, 0, 1).Then(Journal::Noting("done"));
    World::RunFor(2);
    EXPECT_EQ(Journal::Take(), "");
    ExpectCaughtErrors(1);
}

} // namespace

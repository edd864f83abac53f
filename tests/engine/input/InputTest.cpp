/*
 * Feeds presses, moves, releases and wheel turns into the input queue and steps the world, then
 * looks at the touches, the camera or the collider that results. Input takes effect only as frames
 * pass, so each test steps between giving input and checking it. The panel stands in for a user
 * interface that claims part of the screen, and the camera tests share one camera with a boundary
 * 10 wide and 40 high.
 */
#include "engine/input/Input.h"

#include "engine/input/Collider.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Covers the bottom of the screen, and goes away when a finger lifts.
struct ClosingPanel : UiInput {
    ClosingPanel() { Input::SetUi(this); }
    ~ClosingPanel() { Input::SetUi(nullptr); }

    bool Covers(Vec2 point) override { return open && point.y < 200; }
    // Once closed, the panel stays closed. With no touches at all the condition holds, so an idle
    // frame does not close it.
    void HandleInput() override { open &= std::ranges::all_of(Input::Touches(), &Touch::IsDown); }

    bool open = true;
};

class TouchCameraTest : public testing::Test {
protected:
    // Spreads the move over five frames, so that the camera sees a finger with a speed and not a
    // single jump.
    static void Swipe(Vec2 from, Vec2 to)
    {
        Input::Press(from);
        World::Step();
        for (int i = 1; i <= 5; ++i) {
            Input::Move(Mix(from, to, float(i) / 5));
            World::Step();
        }
        Input::Release(to);
        World::Step();
    }

    SceneObject& object = Instantiate(Template(R"(<Camera with="TouchCamera" boundary="-5 -20 5 20"/>)", "camera"));
    Camera& camera = *object.Get<Camera>();
    TouchCamera& touchCamera = *object.Get<TouchCamera>();
};

} // namespace

TEST(Input, AClickWithinOneFrameTakesTwoAndIsOverTheUiThatItCloses)
{
    ClosingPanel panel;
    Input::Press({10, 10});
    Input::Release({10, 10});
    Input::Press({20, 20});
    Input::CancelTouches();

    // Four events given at once come out one phase per frame. The lift that closes the panel still
    // counts as over it; the second touch, at a point that the panel used to cover, does not.
    const std::pair<TouchPhase, bool> frames[] = {{TouchPhase::Began, true},
                                                  {TouchPhase::Ended, true},
                                                  {TouchPhase::Began, false},
                                                  {TouchPhase::Canceled, false}};
    for (const auto& [phase, overUi] : frames) {
        World::Step();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        EXPECT_EQ(Input::Touches()[0].overUi, overUi);
    }
    World::Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(TouchCameraTest, FollowsTheFingerThenGlidesToRestWithinTheBoundary)
{
    Swipe({600, 400}, {100, 700});
    // The finger went 300 pixels up and the camera 3 units down, so the scene keeps to the finger.
    // The glide after the lift then carries it below -4.
    EXPECT_NEAR(object.Position().y, -3, 0.001f);
    World::RunFor(3);
    const Vec2 rest = object.Position();
    EXPECT_LT(rest.y, -4);
    EXPECT_NEAR(camera.ScreenToWorld(kScreenSize).x, 5, 0.001f);
    World::RunFor(1);
    EXPECT_EQ(object.Position(), rest);

    touchCamera.SetBoundary({{0, 0}, {3.6f, 30}});
    // The view now spans the new boundary's whole width, from 0 to 3.6, and sits on its bottom
    // edge.
    EXPECT_NEAR(Distance(camera.ScreenToWorld({0, 0}), {0, 0}), 0, 0.001f);
    EXPECT_NEAR(camera.ScreenToWorld(kScreenSize).x, 3.6f, 0.001f);
}

TEST_F(TouchCameraTest, StandsStillForATapForTheUiAndWhileLocked)
{
    ClosingPanel panel;
    // This swipe starts on the panel and leaves it, but still belongs to the panel. Its lift
    // closes the panel, so the later swipes are held back by other causes: the next moves only 5
    // pixels, and the last falls under the lock.
    Swipe({300, 100}, {300, 900});
    Swipe({300, 500}, {303, 504});
    bool locked = true;
    touchCamera.LockWhile([&] { return locked; });
    Input::TurnWheel(3);
    Swipe({300, 500}, {300, 900});
    locked = false;
    // Time passes after unlocking to show that the swipe and wheel turn made under the lock are
    // not caught up on.
    World::RunFor(1);
    EXPECT_EQ(object.Position(), Vec2(0, 0));
    EXPECT_EQ(camera.HalfHeight(), Camera::kRestHalfHeight);
}

TEST_F(TouchCameraTest, ZoomsAroundTheFingersOrThePointerAndNeverBeyondTheBoundary)
{
    const Vec2 spot = camera.ScreenToWorld({400, 900});
    Input::Press({300, 900}, 0);
    Input::Press({500, 900}, 1);
    World::Step();
    Input::Release({275, 900}, 0);
    Input::Release({525, 900}, 1);
    World::Step();
    // The fingers go from 200 to 250 pixels apart, a factor of 1.25, so the half height shrinks by
    // as much. Their midpoint stays at (400, 900), the spot remembered above.
    EXPECT_NEAR(camera.HalfHeight(), 6.4f / 1.25f, 0.001f);

    World::Step();
    Input::Move({400, 900});
    Input::TurnWheel(1);
    World::RunFor(1);
    EXPECT_LT(camera.HalfHeight(), 5);
    EXPECT_NEAR(Distance(camera.ScreenToWorld({400, 900}), spot), 0, 0.001f);

    Input::TurnWheel(-50);
    World::RunFor(1);
    // The boundary is 10 wide, so zooming out stops at a half width of 5, before its height of 40
    // matters.
    EXPECT_NEAR(camera.HalfSize().x, 5, 0.001f);
}

TEST(Collider, PicksTheFrontmostRunningOutline)
{
    SceneObject& town = Instantiate(Template(R"(
        <Object>
          <Collider name="Arch" pos="0 -1" scale="2" collider="-1 0, -1 2, 1 2, 1 0, 0.5 0, 0.5 1, -0.5 1, -0.5 0"/>
          <Collider name="Shop" size="6 6"/>
        </Object>)",
                                             "town"));
    // Scaled and moved, the arch spans x from -2 to 2 and y from -1 to 3, with an opening from -1
    // to 1 both ways. So (1.5, 0) hits its right leg, while (0, 0) passes through to the shop.
    EXPECT_EQ(Collider::At({1.5f, 0})->Object().Name(), "Arch");
    EXPECT_EQ(Collider::At({0, 0})->Object().Name(), "Shop");
    EXPECT_FALSE(Collider::At({4, 0}));
    town.Find("Arch")->Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(Collider::At({1.5f, 0})->Object().Name(), "Shop");
}

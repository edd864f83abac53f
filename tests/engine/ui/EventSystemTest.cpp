/*
 * Plays finger presses on screens made from markup and checks which control answers, for buttons,
 * scroll views, toggles and sliders. ListeningScreen makes the buttons of a screen add their names
 * to one shared string when clicked, and the tests compare that string with the clicks they
 * expect. Points given to Tap, Press and Move have y down, while direct calls to EventSystem take
 * y up.
 */
#include "engine/ui/EventSystem.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Touches.h"
#include "support/Errors.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace touches;

// Only the first test clears this, and the others count on finding it empty, so each needs a
// process of its own.
std::string heard;

class Wired : public Component {
    void Describe(Fields& fields) override
    {
        fields.BindAction("Note", [] { heard += "wired "; });
    }
};
REGISTER_COMPONENT(Wired);

// Has a hole in the screen's top left corner.
class Holed : public Component, public HitFilter {
    // The point comes with y up on a screen 1280 high: a tap at 50, 50 arrives as 50, 1230, inside
    // the hole, and goes on to what lies behind.
    bool TakesHit(Vec2 point) override { return !Rect{{0, 1180}, {100, 1280}}.Contains(point); }
};
REGISTER_COMPONENT(Holed);

SceneObject& ListeningScreen(const std::string& markup)
{
    SceneObject& screen = Screen(markup);
    // Only the buttons present now are heard. One without a name in the markup is heard as
    // "Button".
    for (const Ref<Button>& button : screen.GetAllInChildren<Button>())
        button->Listen(button->Clicked, [button] { heard += button->Object().Name() + " "; });
    return screen;
}

TEST(EventSystem, ATapReachesTheFrontmostHandlerThatMayTakeIt)
{
    const std::string under = R"(<Button name="Under" box="0 0 100 100"/>)";
    // Later siblings lie in front, unless an Overlay lifts an earlier one. A disabled Button still
    // stops the finger, so Under hears nothing, yet the tap climbs to a parent Button; one that is
    // not interactable takes the tap and drops it. In the Clip case the button spans 0 to 300 but
    // shows only from 200 to 300, so a tap at 50 misses it.
    const std::pair<std::string, std::string> cases[] = {
        {under + R"(<Button name="Over" stretch="0"/>)", "Over "},
        {under + R"(<Image stretch="0"/>)", "Under "},
        {under + R"(<Image blocks="true" stretch="0"/>)", ""},
        {under + R"(<Button stretch="0" active="false"/>)", "Under "},
        {under + R"(<Button stretch="0" scale="0"/>)", "Under "},
        {under + R"(<Image with="Button" Button.enabled="false" stretch="0"/>)", ""},
        {under + R"(<CanvasGroup takesTouches="false" stretch="0"><Button stretch="0"/></CanvasGroup>)", "Under "},
        {under + R"(<Clip box="200 0 100 100"><Button box="-200 0 300 100"/></Clip>)", "Under "},
        {under + R"(<Button with="Holed" stretch="0"/>)", "Under "},
        {R"(<Button name="Lifted" with="Overlay" stretch="0"/>)" + under, "Lifted "},
        {R"(<Button name="Parent" stretch="0"><Image blocks="true" stretch="0"/></Button>)", "Parent "},
        {R"(<Button name="Parent" stretch="0"><Button enabled="false" stretch="0"/></Button>)", "Parent "},
        {R"(<Button name="Parent" stretch="0"><Button interactable="false" stretch="0"/></Button>)", ""},
    };
    for (const auto& [markup, expected] : cases) {
        heard.clear();
        SceneObject& screen = ListeningScreen(markup);
        Tap({50, 50});
        EXPECT_EQ(heard, expected) << markup;
        // The screen stays in the world, so it is switched off lest it take the next case's tap.
        screen.SetActive(false);
    }
}

TEST(EventSystem, ATapGoesToTheCanvasDrawnInFrontThoughTheOneBehindWasShownLater)
{
    SceneObject& behind = ListeningScreen(R"(<Button name="Behind" stretch="0"/>)");
    ListeningScreen(R"(<Button name="InFront" stretch="0"/>)");
    Tap({50, 50});
    behind.SetActive(false);
    behind.SetActive(true);
    Tap({50, 50});
    EXPECT_EQ(heard, "InFront InFront ");
}

TEST(EventSystem, AClickThatClosesItsPanelRunsEveryListenerAndStillCountsAsOverTheUi)
{
    SceneObject& screen = ListeningScreen(R"(<Wired stretch="0"><Button onClick="Note" stretch="0"/></Wired>)");
    Button& button = *screen.GetInChildren<Button>();
    // Registered between two other listeners, so "last" proves that the click still reaches those
    // after the one that closes the screen.
    button.Listen(button.Clicked, [&] { screen.SetActive(false); });
    button.Listen(button.Clicked, [] { heard += "last"; });

    Tap({50, 50});
    EXPECT_EQ(heard, "wired Button last");
    // The touch keeps what was under it when it landed, while IsOverUi looks afresh and finds the
    // closed screen gone.
    EXPECT_TRUE(Input::Touches()[0].overUi);
    EXPECT_FALSE(Input::IsOverUi({50, 50}));
}

TEST(EventSystem, APressComesToNothingWhenItEndsElsewhereOrItsButtonGoes)
{
    SceneObject& screen = ListeningScreen(R"(<Button box="0 0 100 100"/><Button name="Other" box="100 0 100 100"/>)");
    // Pressed on one button and let go on the other: neither may click.
    Press({50, 50});
    Release({150, 50});

    Press({50, 50});
    Input::CancelTouches();
    World::Step();

    Press({50, 50});
    screen.Child(0).Destroy();
    World::Step();
    Release({50, 50});
    EXPECT_EQ(heard, "");
}

TEST(EventSystem, AMisspeltActionIsReportedWithoutATap)
{
    // Wired offers only Note, so the misspelt name has to raise its error by the end of the first
    // step.
    ExpectCaughtErrors(1);
    Screen(R"(<Wired><Button onClick="Nose"/></Wired>)");
    World::Step();
}

TEST(EventSystem, AWorldCanvasIsTouchedThroughTheCameraAndUnderTheScreensOwn)
{
    SceneObject& town = Instantiate(Template(R"(<Object><Camera pos="10 0" halfHeight="3.2"/>
        <Canvas space="world" pos="11 1" scale="0.01"><Button size="20"/></Canvas></Object>)",
                                             "town"));
    // The camera shows 6.4 units over 1280 points, 200 to a unit. The canvas, one unit above the
    // camera, is centred at y = 640 + 200 = 840, and the button of 20 * 0.01 = 0.2 units reaches
    // 20 points each way. So 855 lies inside, and 575 and 585 lie on either side of its right
    // edge.
    EXPECT_EQ(EventSystem::HandlerAt({575, 855}), town.Find("Button"));
    EXPECT_FALSE(Input::IsOverUi({585, 855}));

    SceneObject& screen = Screen(R"(<Button stretch="0"/>)");
    EXPECT_EQ(EventSystem::HandlerAt({575, 855}), screen.Find("Button"));
}

// Three buttons of 200 make 600 in a window of 300, which leaves 300 to scroll. Position 1 is the
// top and 0 the end.
const std::string kList = R"(<ScrollView with="Clip" box="0 0 200 300"><Column fit="true" size="200 0">
    <Button name="A" size="200 200"/><Button name="B" size="200 200"/><Button name="C" size="200 200"/>
    </Column></ScrollView>)";

TEST(ScrollView, ADragFromAButtonScrollsGlidesAndSettlesAtTheEndWithoutClicking)
{
    SceneObject& screen = ListeningScreen(kList);
    ScrollView& view = *screen.GetInChildren<ScrollView>();
    Press({50, 250});
    Move({50, 190});
    Move({50, 130});
    // The finger went up by 250 - 130 = 120, and 1 - 120 / 300 = 0.6.
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 0.6f);
    Release({50, 130});
    World::RunFor(3);
    EXPECT_EQ(view.VerticalPosition(), 0);
    EXPECT_EQ(heard, "");

    // Scrolled by 300, the window shows 550 of the list at height 250, which is in C, from 400 to
    // 600.
    Tap({50, 250});
    EXPECT_EQ(heard, "C ");

    Input::TurnWheel(50);
    World::Step();
    EXPECT_EQ(view.VerticalPosition(), 1);

    // B fills 200 to 400 of the list, so scrolling by 100 is just enough to show it whole, with
    // its top at 100.
    ScrollView::ScrollIntoView(screen.Find("B"));
    EXPECT_EQ(TopLeft(screen.Find("B")), Vec2(0, 100));

    screen.Find("B")->SetActive(false);
    screen.Find("C")->SetActive(false);
    // With only A left, the list is shorter than the window: it reads 0 and still sits at the top.
    EXPECT_EQ(view.VerticalPosition(), 0);
    EXPECT_EQ(TopLeft(screen.Find("A")), Vec2(0, 0));
}

TEST(ScrollView, WhatAGuidePointsAtCannotBeScrolledOutOfItsHole)
{
    SceneObject& screen = ListeningScreen(kList + R"(<Button with="Holed" stretch="0"/>)");
    // The hole lets the finger through to A. A free list would go to 1 - 80 / 300, about 0.73;
    // this one must stay put, and the release still counts as a click.
    Press({50, 90});
    Move({50, 10});
    Input::TurnWheel(-3);
    Release({50, 10});
    EXPECT_EQ(screen.GetInChildren<ScrollView>()->VerticalPosition(), 1);
    EXPECT_EQ(heard, "A ");
}

TEST(Controls, AGroupKeepsOneToggleOnAndASliderFollowsTheFinger)
{
    SceneObject& screen = Screen(R"(
        <ToggleGroup stretch="0">
          <Toggle isOn="true" box="0 0 100 100"><Object name="On"/></Toggle><Toggle box="100 0 100 100"/>
        </ToggleGroup>
        <Slider max="10" wholeNumbers="true" box="0 200 220 50"><Object name="Handle" size="20"/></Slider>)");
    const std::vector<Ref<Toggle>> toggles = screen.GetAllInChildren<Toggle>();
    Tap({150, 50});
    // The second tap must not switch the toggle off, as the group would then have none on.
    Tap({150, 50});
    EXPECT_FALSE(toggles[0]->IsOn);
    EXPECT_TRUE(toggles[1]->IsOn);
    EXPECT_FALSE(screen.Find("On")->IsActive());

    // The handle is 20 wide, so its centre travels from 10 to 210, 20 points to each whole number.
    // At 73 that gives 63 / 20 = 3.15, so 3; at 600 it stops at 210; at 60 it gives 2.5, so 2.
    Press({73, 220});
    EXPECT_EQ(screen.GetInChildren<Slider>()->Value, 3);
    Move({600, 900});
    EXPECT_EQ(screen.Find("Handle")->WorldPosition().x, 210);
    Move({60, 220});
    EXPECT_EQ(screen.GetInChildren<Slider>()->Value, 2) << "a half goes to the even number";
}

} // namespace
} // namespace engine

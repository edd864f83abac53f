/*
 * Builds rows, columns and a grid from markup and checks where their children land and how large
 * the group becomes. Positions are read as top left corners with y down.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Text.h"
#include "engine/ui/Touches.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace touches;

TEST(Layout, GroupsPlaceTheirActiveChildrenWithoutDrawing)
{
    // The inactive child and the IgnoreLayout one are 99 large, so counting either would shift the
    // results plainly.
    const std::string children = R"(<Object size="40 20" pivot="top-left"/><Object size="99" active="false"/>
        <IgnoreLayout size="99"/><Object size="60 40"/><Object name="Last" size="20 10"/>)";
    struct Case {
        std::string group, settings;
        Vec2 last, size;
    };
    // In the first row 40 + 60 + 20 and two gaps of 10 make 140, centred from 30, so Last starts
    // at 150. Padding runs left, top, right, bottom: 5 + 120 + 7 = 132. In the grid Last keeps its
    // size in the middle of a cell from 15 to 95, hence 45.
    const Case cases[] = {
        {"Row", R"(spacing="10")", {150, 95}, {200, 200}},
        {"Row", R"(align="bottom-left" padding="5 0 7 3" fit="true")", {105, 187}, {132, 200}},
        {"Column", R"(align="top-right" spacing="4" fit="true")", {180, 68}, {200, 78}},
        {"Grid", R"(columns="2" cell="80 50" spacing="10 6" align="top" fit="true")", {45, 76}, {200, 106}},
    };
    for (const Case& test : cases) {
        SceneObject& screen = Screen("<" + test.group + R"( box="0 0 200 200" pivot="top-left" )" + test.settings +
                                     ">" + children + "</" + test.group + ">");
        World::Step();
        EXPECT_EQ(TopLeft(screen.Find("Last")), test.last) << test.settings;
        EXPECT_EQ(screen.Child(0).Size(), test.size) << test.settings;
    }
}

TEST(Layout, ARowFollowsALabelThatFitsItsWords)
{
    SceneObject& screen = Screen(R"(<Row fit="true"><Text fit="width" maxWidth="150" size="0 40"/></Row>)");
    Text& label = *screen.GetInChildren<Text>();
    label.SetText("12");
    RefreshLayout(screen);
    EXPECT_NEAR(screen.Child(0).Size().x, label.PreferredWidth(), 1);
    EXPECT_EQ(label.Arranged().FittedSize(), label.FontSize());

    label.SetText("123,456,789,012");
    RefreshLayout(screen);
    // The width stops at maxWidth, and the longer text must still fit.
    EXPECT_EQ(screen.Child(0).Size().x, 150);
    EXPECT_FALSE(label.Arranged().Overflows());
}

} // namespace
} // namespace engine

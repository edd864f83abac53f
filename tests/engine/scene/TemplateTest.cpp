/*
 * Builds objects from markup and checks how component fields are bound, duplicated and placed, and
 * how faults are reported. Binder is the component under test: its Describe lists the fields that
 * markup can fill, and the tests then look at which objects its references hold.
 */
#include "support/Probe.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

namespace {

// A missing part is an error, while extra may stay empty. A count that the markup leaves out keeps
// its 3.
struct Binder : Component {
    Ref<Probe> part;
    Ref<SceneObject> extra;
    std::vector<Ref<Probe>> rows;
    int count = 3;

    void Describe(Fields& fields) override
    {
        BIND(fields, part, count);
        BIND_OPTIONAL(fields, extra, rows);
    }
};
REGISTER_COMPONENT(Binder);

TEST(Template, FieldsBindToTheNearestDescendantOrTheirPath)
{
    SceneObject& top = Build(R"(<Binder name="Top">
        <Binder name="Inner" count="5" extra="/rows" rows="/Y /X"><Probe name="part"/></Binder>
        <Probe name="part"/>
        <Object name="rows"><Probe name="X"/><Object/><Probe name="Y"/></Object>
    </Binder>)");
    const Binder& outer = *top.Get<Binder>();
    const Binder& inner = *top.Child(0).Get<Binder>();
    // Inner's part comes first in the markup, but the one directly below Top is nearer.
    EXPECT_EQ(outer.part->Object().Path(), "Top/part");
    EXPECT_EQ(inner.part->Object().Path(), "Top/Inner/part");
    EXPECT_EQ(outer.count, 3);
    EXPECT_EQ(inner.count, 5);
    EXPECT_FALSE(outer.extra);
    EXPECT_EQ(inner.extra->Name(), "rows");
    // Without a path, rows takes the children of the object of that name and skips the one that
    // has no Probe.
    ASSERT_EQ(outer.rows.size(), 2u);
    // Given paths keep their written order, Y before X. The leading slash lets Inner reach objects
    // outside itself.
    EXPECT_EQ(inner.rows, (std::vector{outer.rows[1], outer.rows[0]}));
}

TEST(Template, ADuplicateBindsWithinItself)
{
    SceneObject& top = Build("<Object><Binder active='false'><Probe name='part'/></Binder></Object>");
    const Binder& copy = Duplicate(top.Child(0).Get<Binder>(), top);
    // The copy runs although its source is inactive.
    EXPECT_TRUE(copy.IsRunning());
    EXPECT_TRUE(copy.part->Object().IsWithin(copy.Object()));
}

TEST(Template, BoxesAndStretchesFollowTheParentsRectangle)
{
    SceneObject& top = Build("<Object size='200 100'><Object box='10 20 30 40'/><Object stretch='1 2 3 4'/></Object>");
    // A box is left, top, width and height from the parent's top left corner at (-100, 50): x runs
    // from -90 to -60, y from 30 down to -10.
    EXPECT_EQ(top.Child(0).WorldRect(), (Rect{{-90, -10}, {-60, 30}}));
    top.SetSize({400, 200});
    // Margins are left, top, right and bottom, and hold after the resize: -200 + 1, 100 - 2, 200 -
    // 3 and -100 + 4.
    EXPECT_EQ(top.Child(1).WorldRect(), (Rect{{-199, -96}, {197, 98}}));
}

TEST(Template, AFaultNamesItsPlaceAndLeavesNothingBehind)
{
    const std::pair<std::string, std::string> faults[] = {
        {"<Binder/>", "Binder.part"},
        {"<Binder><Object name='part'/></Binder>", "needs a Probe"},
        {"<Binder part='' count='many'/>", "count"},
        {"<Object colour='1'/>", "has no field colour"},
        {"<Object pos='1 2 3'/>", "pos"},
        {"<Nonsense/>", "unknown component"},
        {"<stray/>", "read by no component"},
        {"<Object></Probe>", "mismatch"},
    };
    for (const auto& [markup, complaint] : faults)
        EXPECT_THAT(BuildError("<Object><Probe/>\n" + markup + "</Object>"),
                    AllOf(HasSubstr("test:2"), HasSubstr(complaint)));
    EXPECT_EQ(World::Root().ChildCount(), 0);
    EXPECT_EQ(Journal::Take(), "");
}

} // namespace

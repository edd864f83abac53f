/*
 * Places a group's children in a row, a column or a grid without resizing them. Each arrangement
 * collects the Members, works out the room they need, has Reserve turn that into a block inside
 * the padding, and sets each member by its top left corner. Member sizes must be final by then,
 * which RefreshLayout ensures by going from the bottom up. Enabling a group also starts a routine
 * that arranges it at the end of the frame.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

void PlaceTopLeft(SceneObject& object, Vec2 corner)
{
    const Rect own = object.LocalRect();
    // Subtracting the rectangle's own top left corner allows for wherever the object's origin lies
    // within it.
    object.SetLocalPosition(corner - Vec2(own.min.x, own.max.y));
}

} // namespace

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);
REGISTER_COMPONENT(IgnoreLayout);

static void ParseValue(std::string_view text, Padding& padding)
{
    std::vector<float> sides;
    ParseValue(text, sides);
    if (sides.size() != 1 && sides.size() != 4)
        throw std::invalid_argument("needs one or four numbers");
    // One number serves all four sides; four keep the order left, top, right, bottom.
    sides.resize(4, float(sides.front()));
    padding = {sides[0], sides[1], sides[2], sides[3]};
}

void LayoutGroup::Describe(Fields& fields)
{
    fields.Bind("spacing", m_Spacing);
    fields.Bind("padding", m_Padding);
    fields.Bind("align", m_Align);
    fields.Bind("fit", m_Fit);
}

void LayoutGroup::OnEnable()
{
    Start(Settle());
}

// What a panel fills in as it opens is in place a frame later, whether or not anything is drawn.
Routine LayoutGroup::Settle()
{
    co_await EndOfFrame();
    RefreshLayout(this);
}

std::vector<SceneObject*> LayoutGroup::Members() const
{
    std::vector<SceneObject*> members;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        SceneObject& child = Object().Child(i);
        if (child.IsActive() && !child.IsDoomed() && !child.Get<IgnoreLayout>())
            members.push_back(&child);
    }
    return members;
}

Rect LayoutGroup::Reserve(Vec2 size, int growingAxis) const
{
    const Vec2 low{m_Padding.left, m_Padding.bottom}, high{m_Padding.right, m_Padding.top};
    if (m_Fit) {
        Vec2 own = Object().Size();
        own[growingAxis] = (low + size + high)[growingAxis];
        Object().SetSize(own);
    }
    // Read after the resize, so a fitted group has no slack along its growing axis.
    const Rect outer = Object().LocalRect();
    const Vec2 corner = outer.min + low + (outer.Size() - low - high - size) * m_Align.fraction;
    return {corner, corner + size};
}

void LayoutGroup::ArrangeInLine(int axis) const
{
    const std::vector<SceneObject*> members = Members();
    const int across = 1 - axis;
    Vec2 total{0, 0};
    for (const SceneObject* member : members) {
        // Spacing only goes between members: three of 50 with spacing 10 take 170.
        total[axis] += member->Size()[axis] + (member == members.front() ? 0 : m_Spacing[axis]);
        total[across] = std::max(total[across], member->Size()[across]);
    }

    const Rect block = Reserve(total, axis);
    float travelled = 0;
    for (SceneObject* member : members) {
        const Vec2 slack = total - member->Size();
        // The inset runs down from the top, so the vertical fraction is turned round: top
        // alignment, 1, gives 0.
        Vec2 inset = slack * Vec2(m_Align.fraction.x, 1 - m_Align.fraction.y);
        inset[axis] = travelled;
        PlaceTopLeft(*member, {block.min.x + inset.x, block.max.y - inset.y});
        travelled += member->Size()[axis] + m_Spacing[axis];
    }
}

void Grid::Describe(Fields& fields)
{
    LayoutGroup::Describe(fields);
    fields.Bind("columns", m_Columns);
    fields.Bind("cell", m_Cell);
    if (m_Columns < 1)
        fields.Fail("needs at least one column");
}

void Grid::Arrange()
{
    const std::vector<SceneObject*> members = Members();
    const int count = static_cast<int>(members.size());
    const Vec2 step = m_Cell + m_Spacing;
    // Rounds the rows up: 7 members in 3 columns take 3.
    const Vec2 cells(m_Columns, (count + m_Columns - 1) / m_Columns);
    // The last cell has no gap after it. Without members that could make the height negative,
    // hence the floor of 0.
    const Rect block = Reserve(glm::max(cells * step - m_Spacing, 0.0f), 1);
    for (int i = 0; i < count; ++i) {
        const Vec2 inset = Vec2(i % m_Columns, i / m_Columns) * step + (m_Cell - members[i]->Size()) / 2.0f;
        PlaceTopLeft(*members[i], {block.min.x + inset.x, block.max.y - inset.y});
    }
}

} // namespace engine

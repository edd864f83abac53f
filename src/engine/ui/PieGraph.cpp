/*
 * Draws slices as a ring on the left and a legend of dots and labels to its right. Draw sizes the
 * ring first and leaves the legend the rest, after a gap of one font size. Both parts colour a
 * slice by its index, so they match.
 */
#include "engine/ui/PieGraph.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Shapes.h"

namespace engine {
namespace {

constexpr float kWidestRing = 0.45f;

} // namespace

REGISTER_COMPONENT(PieGraph);

void PieGraph::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields.Bind("sliceColors", m_Colors);
    fields.Bind("emptyColor", m_EmptyColor);
    fields.Bind("fontSize", m_FontSize);
    fields.Bind("hole", m_Hole);
    if (m_Colors.empty())
        fields.Fail("needs at least one slice colour");
}

void PieGraph::Draw(Painter& painter)
{
    const Rect place = Object().LocalRect();
    // In 400 by 200 the ring is 180 wide, as 0.45 of the width is less than the height.
    const float side = std::min(place.Size().y, place.Size().x * kWidestRing);
    DrawRing(painter, Rect::Around({place.min.x + side / 2, place.Centre().y}, Vec2(side)));
    DrawLegend(painter, {{place.min.x + side + m_FontSize, place.min.y}, place.max});
}

void PieGraph::DrawRing(Painter& painter, const Rect& place) const
{
    const float radius = place.Size().x / 2;
    const auto fill = [&](double from, double to, Color color) {
        Shapes::FillArc(painter, place.Centre(), radius * m_Hole, radius, float(from), float(to), color);
    };

    double total = 0;
    for (const Slice& slice : m_Slices)
        total += std::max(slice.value, 0.0);
    // No positive value, or a sum that is infinite or not a number, gives a full ring in the empty
    // colour.
    if (total <= 0 || !std::isfinite(total))
        return fill(0, 1, m_EmptyColor);

    // Values 1, -2 and 3 total 4: the arcs run from 0 to 0.25 and from 0.25 to 1, with none for
    // the second.
    double from = 0;
    for (size_t i = 0; i < m_Slices.size(); ++i) {
        const double share = m_Slices[i].value / total;
        if (share > 0) {
            fill(from, from + share, SliceColor(i));
            from += share;
        }
    }
}

void PieGraph::DrawLegend(Painter& painter, const Rect& place)
{
    const float lines = static_cast<float>(m_Slices.size());
    // Rows shrink when they would overflow; the floor of 1 avoids dividing by zero without slices.
    const float height = std::min(m_FontSize * 1.6f, place.Size().y / std::max(lines, 1.0f));
    const float dot = m_FontSize * 0.36f, indent = m_FontSize * 1.1f;
    const TextStyle style{.size = m_FontSize, .minSize = m_FontSize / 2, .wrap = false, .align = TextAlign::Left};
    TextPaint paint;
    paint.color = GetColor();

    m_Labels.resize(m_Slices.size());
    // Starts at the top of the centred block, as each row first steps down by its height.
    Vec2 corner{place.min.x, place.Centre().y + height * lines / 2};
    for (size_t i = 0; i < m_Slices.size(); ++i) {
        corner.y -= height;
        Shapes::FillArc(painter, corner + Vec2(dot, height / 2), 0, dot, 0, 1, SliceColor(i));
        m_Labels[i].Set(m_Slices[i].label, style, {place.Size().x - indent, height});
        painter.DrawText(m_Labels[i], corner + Vec2(indent, 0), paint);
    }
}

} // namespace engine

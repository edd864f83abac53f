/*
 * Builds the geometry for stretched borders, clock sweeps and ring pieces, and hands it to the
 * painter. Angles are shares of a turn, clockwise from the top, and one helper turns them into
 * directions for both round shapes. Curves are cut into straight steps whose number follows from
 * the share covered.
 */
#include "engine/ui/Shapes.h"

#include <array>

namespace engine::Shapes {
namespace {

Vec2 ClockHand(float share)
{
    const float angle = Radians(share * 360);
    return {std::sin(angle), std::cos(angle)};
}

// The factor, at most 1, that makes a length fit in the room.
float Squeeze(float length, float room)
{
    return length > room ? room / length : 1;
}

} // namespace

void DrawSliced(Painter& painter, const SpritePtr& sprite, const Rect& place, const Paint& paint)
{
    if (!sprite || place.IsEmpty())
        return;
    const Sprite::Margins& border = sprite->Border();
    const Vec2 low{border.left, border.bottom}, high{border.right, border.top}, both = low + high;
    // One factor serves both axes, so corners keep their proportions. Borders of 20 and 20 in a
    // width of 30 shrink by 0.75 to 15 each, and the middle column vanishes.
    const float scale = std::min(Squeeze(both.x, place.Size().x), Squeeze(both.y, place.Size().y));

    // The cuts are fractions of the picture and the edges are positions in the place. Only the
    // edges are scaled, so a shrunken border still shows its whole part of the picture.
    const std::array<Vec2, 4> cuts{Vec2(0), low / sprite->Size(), 1.0f - high / sprite->Size(), Vec2(1)};
    const std::array<Vec2, 4> edges{place.min, place.min + low * scale, place.max - high * scale, place.max};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [=](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            if (!cell(edges).IsEmpty())
                painter.DrawSpritePart(sprite, cell(cuts), cell(edges), paint);
        }
    }
}

void DrawSweep(Painter& painter, const SpritePtr& sprite, const Rect& place, float share, const Paint& paint)
{
    // Steps of an eighth land on the square's corners.
    constexpr int kSteps = 8;
    std::vector<Vertex> vertices{{place.Centre(), Vec2(0.5f)}};
    std::vector<int> indices;
    // A share of 0.3 gives ceil(2.4) = 3 steps, with hands at 0, 0.125, 0.25 and, cut short by the
    // min, 0.3.
    const int steps = static_cast<int>(std::ceil(share * kSteps));
    for (int step = 0; step <= steps; ++step) {
        const Vec2 hand = ClockHand(std::min(share, static_cast<float>(step) / kSteps));
        // Dividing by the longer component pushes the hand from the circle out to the edge of the
        // square, so a full sweep covers the entire picture.
        const Vec2 uv = 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
        vertices.push_back({place.At(uv), uv});
        // Vertex 0 is the centre and the hand of a step is vertex step + 1, so each triangle joins
        // the centre to the previous hand and this one.
        if (step > 0)
            indices.insert(indices.end(), {0, step, step + 1});
    }
    painter.DrawMesh(sprite, vertices, indices, paint);
}

void FillArc(Painter& painter, Vec2 centre, float innerRadius, float outerRadius, float from, float to, Color color)
{
    constexpr float kStepsPerTurn = 72;
    constexpr int kRims = 4;
    // The outermost and innermost rims are transparent and lie one unit beyond the solid ones,
    // which makes the smooth edge. With an inner radius of 0 both inner rims fall on the centre,
    // and the colour stays solid up to it.
    const std::array<float, kRims> radii{std::max(innerRadius - 1, 0.0f), innerRadius, outerRadius, outerRadius + 1};
    // A quarter turn takes 18 steps. At least one is needed, as the loop below divides by the
    // number.
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from) * kStepsPerTurn)));

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int step = 0; step <= steps; ++step) {
        const Vec2 hand = ClockHand(Mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        for (int rim = 0; rim < kRims; ++rim) {
            const bool faded = rim == 0 || rim == kRims - 1;
            vertices.push_back({centre + hand * radii[rim], {}, faded ? color.WithAlpha(0) : color});
            // Each step adds a row of four vertices, so last - kRims is the same rim one step
            // earlier. The two triangles fill the quad between this rim, the one inside it and the
            // previous row.
            if (const int last = step * kRims + rim; step > 0 && rim > 0)
                indices.insert(indices.end(), {last, last - 1, last - kRims, last - 1, last - kRims, last - kRims - 1});
        }
    }
    painter.FillMesh(vertices, indices);
}

} // namespace engine::Shapes

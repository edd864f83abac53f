/*
 * Remembers where its object has been and draws that way as a ribbon with soft rims. Each Draw
 * first lets Follow bring m_Marks up to date, then turns every mark into a row of three vertices
 * and joins neighbouring rows with triangles. A mark's age sets both its width and its opacity.
 */
#include "engine/motion/TrailRenderer.h"

#include "engine/motion/Look.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    fields.Bind("seconds", m_Seconds);
    fields.Bind("width", m_Width);
    fields.Bind("color", m_Color);
    fields.Bind("additive", m_Additive);
}

void TrailRenderer::Follow()
{
    const Vec2 position = Object().WorldPosition();
    // An object at rest adds no marks, so the ribbon behind it ages away.
    if (m_Marks.empty() || m_Marks.front().position != position)
        m_Marks.push_front({position, World::Time()});
    // Dropping marks that have reached m_Seconds keeps `strength` in Draw from falling below zero.
    while (!m_Marks.empty() && World::Time() - m_Marks.back().time >= m_Seconds)
        m_Marks.pop_back();
}

void TrailRenderer::Draw(Painter& painter)
{
    Follow();
    const int count = static_cast<int>(m_Marks.size());
    if (count < 2)
        return;
    const Affine world = Object().WorldTransform();
    const float halfWidth = m_Width / 2 * PixelLength(Object()) * glm::length(world.x);

    // Three vertices across each mark: the colour in the middle, clear at the rims.
    constexpr int kAcross = 3;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) {
        // Points from the older neighbour to the newer; at either end the mark stands in for the
        // one it lacks.
        const Vec2 along = m_Marks[std::max(i - 1, 0)].position - m_Marks[std::min(i + 1, count - 1)].position;
        const float strength = 1 - static_cast<float>(World::Time() - m_Marks[i].time) / m_Seconds;
        // If the object went away and came back, both neighbours may coincide. A zero vector
        // cannot be normalized, so the ribbon narrows to a point there.
        const Vec2 side = along == Vec2(0) ? along : glm::normalize(Vec2(-along.y, along.x)) * halfWidth * strength;
        vertices.push_back({m_Marks[i].position - side, {}, m_Color.WithAlpha(0)});
        vertices.push_back({m_Marks[i].position, {}, m_Color.WithAlpha(m_Color.a * strength)});
        vertices.push_back({m_Marks[i].position + side, {}, m_Color.WithAlpha(0)});
    }
    // Two quads join each row to the next: from row 0 the triangles are 0 1 3, 1 4 3, then 1 2 4,
    // 2 5 4.
    for (int first = 0; first < (count - 1) * kAcross; first += kAcross)
        for (const int corner : {first, first + 1})
            for (const int offset : {0, 1, kAcross, 1, kAcross + 1, kAcross})
                indices.push_back(corner + offset);

    // The marks are world positions already, so the object's own transform must not apply to them.
    painter.SetTransform({});
    painter.FillMesh(vertices, indices, {.blend = m_Additive ? Blend::Additive : Blend::Normal});
    painter.SetTransform(world);
}

} // namespace engine

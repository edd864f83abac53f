/*
 * Tests points against colliders by bringing the point into the object's local space, so the
 * outline itself is never transformed. Bounds goes the other way and carries the local box out to
 * the world.
 */
#include "engine/input/Collider.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Collider);

Ref<Collider> Collider::At(Vec2 worldPoint)
{
    Ref<Collider> front;
    for (const Ref<Collider>& collider : World::Root().GetAllInChildren<Collider>()) {
        // At equal heights the collider that comes later in the list wins.
        if (collider->IsRunning() && collider->Contains(worldPoint) &&
            (!front || collider->Object().WorldPosition().y <= front->Object().WorldPosition().y))
            front = collider;
    }
    return front;
}

bool Collider::Contains(Vec2 worldPoint) const
{
    const Affine toWorld = Object().WorldTransform();
    if (toWorld.IsFlat())
        return false;
    const Vec2 point = toWorld.Inverse() * worldPoint;
    if (m_Polygon.empty())
        return Object().LocalRect().Contains(point);

    // Inside, a ray to the right crosses an odd number of edges.
    bool inside = false;
    Vec2 from = m_Polygon.back();
    for (const Vec2 to : m_Polygon) {
        // The uneven comparison skips level edges, which would divide by zero, and counts a corner
        // shared by two edges once. In a square from 0 to 4, the point (1, 1) crosses only the
        // right edge.
        if ((from.y > point.y) != (to.y > point.y) && point.x < Mix(from.x, to.x, (point.y - from.y) / (to.y - from.y)))
            inside = !inside;
        from = to;
    }
    return inside;
}

Rect Collider::Bounds() const
{
    if (m_Polygon.empty())
        return Object().WorldRect();
    Rect local{m_Polygon.front(), m_Polygon.front()};
    for (const Vec2 corner : m_Polygon)
        local = {glm::min(local.min, corner), glm::max(local.max, corner)};
    return Object().WorldTransform().Bounds(local);
}

void Collider::Describe(Fields& fields)
{
    fields.Bind("collider", m_Polygon);
}

} // namespace engine

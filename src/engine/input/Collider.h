#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {

// The outline by which a thing in the world can be tapped: a polygon in local units, or the object's rectangle when it
// has none. A disabled collider is not there.
class Collider : public Component {
public:
    // The running collider at a point of the world, or none. Of several, the one that stands lowest is in front.
    static Ref<Collider> At(Vec2 worldPoint);

    void SetPolygon(std::vector<Vec2> corners) { m_Polygon = std::move(corners); }
    bool Contains(Vec2 worldPoint) const;
    // The upright box around it in the world.
    Rect Bounds() const;

    void Describe(Fields& fields) override;

private:
    std::vector<Vec2> m_Polygon;
};

} // namespace engine

#pragma once

#include "engine/navigation/Graph.h"

namespace engine {

// Moves its object along a path at a steady speed. Being disabled, as in the pool, makes it forget the path.
class PathFollower : public Component {
public:
    void Describe(Fields& fields) override;

    // World units a second.
    float MaxSpeed() const { return m_MaxSpeed; }
    void SetMaxSpeed(float speed) { m_MaxSpeed = speed; }

    void Follow(Path path);

    // Under way from the moment it is given a path until the frame in which it reaches the end.
    bool HasPath() const { return !m_Path.empty(); }
    bool IsUnderWay() const { return m_Next < m_Path.size(); }
    bool ReachedEnd() const { return HasPath() && !IsUnderWay(); }

    // Exactly zero while it stands.
    Vec2 DesiredVelocity() const { return IsUnderWay() ? m_Heading * m_MaxSpeed : Vec2(0); }

private:
    void OnUpdate() override;
    void OnDisable() override { Follow({}); }

    float m_MaxSpeed = 1;
    Path m_Path;
    size_t m_Next = 0;
    Vec2 m_Heading{0, 0};
};

} // namespace engine

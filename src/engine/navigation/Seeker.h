#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Finds paths on a named graph for the PathFollower of its object. The ends of a path snap to the graph: to the
// closest point of an area, or to the closest connection between waypoints.
class Seeker : public Component {
public:
    void Describe(Fields& fields) override;

    void SetGraph(std::string name) { m_Graph = std::move(name); }

    // Sets the follower on its way to a world position, in place of any path it had, and then runs the callback.
    // A path is found within the call, so no request is ever left pending.
    void MoveTo(Vec2 target, const Action& onPath = {});

private:
    std::string m_Graph;
};

} // namespace engine

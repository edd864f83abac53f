#pragma once

#include "engine/navigation/Graph.h"

namespace engine {

// Two-way lines that vehicles keep to exactly, joined wherever their points coincide. A path may begin and end
// anywhere along a line.
//
//     <WaypointGraph graph="Point"><line points="0 0, 4 0, 4 3"/>...</WaypointGraph>
class WaypointGraph : public Graph {
public:
    void Describe(Fields& fields) override;
    Path FindPath(Vec2 from, Vec2 to, float lane) override;

private:
    struct Node {
        Vec2 position;
        std::vector<int> neighbours;
    };
    // A point on the connection between two nodes.
    struct Place {
        int a = 0, b = 0;
        Vec2 position{0, 0};
    };
    // The shortest way to a node.
    struct Way {
        float length;
        int previous;
    };

    void Build();
    int NodeAt(Vec2 position);
    // With ways given, only among the nodes that they reach.
    Place Nearest(Vec2 point, const std::vector<Way>* ways) const;
    std::vector<Way> WaysFrom(const Place& start) const;

    std::vector<Node> m_Nodes;
};

} // namespace engine

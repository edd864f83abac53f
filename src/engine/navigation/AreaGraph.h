#pragma once

#include "engine/navigation/Graph.h"
#include "engine/navigation/WalkGrid.h"

#include <deque>
#include <optional>

namespace engine {

// Ground that walkers may cross freely: the union of its polygons. Paths are gentle curves, each in its own lane.
// Everyone heads for the same few places, so the search is done once for each place and then only followed.
//
//     <AreaGraph graph="Normal"><polygon points="0 0, 4 0, 4 1, 0 1"/>...</AreaGraph>
class AreaGraph : public Graph {
public:
    void Describe(Fields& fields) override;
    Path FindPath(Vec2 from, Vec2 to, float lane) override;

private:
    struct Destination {
        Vec2 position;
        WalkGrid::Flow flow;
    };

    const WalkGrid::Flow& FlowToward(int endCell);
    Path Trace(Vec2 start, int startCell, Vec2 end, int endCell);
    void ShiftToLane(Path& path, float lane) const;
    void Smooth(Path& path) const;

    std::optional<WalkGrid> m_Grid;
    std::deque<Destination> m_Destinations;
};

} // namespace engine

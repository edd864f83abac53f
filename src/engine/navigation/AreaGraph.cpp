#include "engine/navigation/AreaGraph.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

// Goals this close and in sight of each other share one search.
constexpr float kSameDestination = 0.5f;
constexpr size_t kMostDestinations = 200;
// From this near, a walker makes straight for a goal that it can see.
constexpr float kFinalApproach = 0.7f;
constexpr int kCellsPerPoint = 3;

// Lanes keep this far from the edge and, on a wide square, no farther than this from the middle way.
constexpr float kEdgeMargin = 0.15f;
constexpr float kWidestLane = 0.6f;
// How fast a walker drifts to its lane and back, sideways for each point of the path.
constexpr float kDriftPerPoint = 0.12f;

} // namespace

REGISTER_COMPONENT(AreaGraph);

void AreaGraph::Describe(Fields& fields)
{
    DescribeShapes(fields, "polygon", 3);
}

Path AreaGraph::FindPath(Vec2 from, Vec2 to, float lane)
{
    if (!m_Grid)
        m_Grid.emplace(WorldShapes());
    const int startCell = m_Grid->Nearest(from);
    const int endCell = m_Grid->Nearest(to, startCell);
    Path path = Trace(m_Grid->ClosestIn(startCell, from), startCell, m_Grid->ClosestIn(endCell, to), endCell);
    Smooth(path);
    ShiftToLane(path, lane);
    Smooth(path);
    return path;
}

const WalkGrid::Flow& AreaGraph::FlowToward(int endCell)
{
    const Vec2 end = m_Grid->Centre(endCell);
    for (const Destination& known : m_Destinations) {
        if (Distance(known.position, end) <= kSameDestination && m_Grid->IsClear(known.position, end))
            return known.flow;
    }
    if (m_Destinations.size() == kMostDestinations)
        m_Destinations.pop_front();
    return m_Destinations.emplace_back(Destination{end, m_Grid->FlowTo(endCell)}).flow;
}

Path AreaGraph::Trace(Vec2 start, int startCell, Vec2 end, int endCell)
{
    const WalkGrid::Flow& flow = FlowToward(endCell);
    Path path{start};
    for (int cell = startCell, steps = 0; cell != WalkGrid::kNoCell; cell = m_Grid->Next(flow, cell), ++steps) {
        const Vec2 point = m_Grid->Centre(cell);
        const bool last = Distance(point, end) <= kFinalApproach && m_Grid->IsClear(point, end);
        if (steps > 0 && (last || steps % kCellsPerPoint == 0))
            path.push_back(point);
        if (last) {
            path.push_back(Mix(path.back(), end, 0.5f));
            break;
        }
    }
    path.push_back(end);
    return path;
}

void AreaGraph::ShiftToLane(Path& path, float lane) const
{
    Vec2 behind = path.front();
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        const Vec2 ahead = path[i + 1] - behind;
        behind = path[i];
        const auto fromEnds = static_cast<float>(std::min(i, path.size() - 1 - i));
        const float width = std::min({m_Grid->Room(path[i]) - kEdgeMargin, kWidestLane, fromEnds * kDriftPerPoint});
        if (const float length = glm::length(ahead); width > 0 && length > 0)
            path[i] += Vec2(-ahead.y, ahead.x) * (lane * width / length);
    }
}

// Draws each point toward its neighbours, unless that would crowd it against the edge.
void AreaGraph::Smooth(Path& path) const
{
    Vec2 behind = path.front();
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        const Vec2 eased = (behind + path[i] + path[i + 1]) / 3.0f;
        behind = path[i];
        if (const float room = m_Grid->Room(eased); room > kEdgeMargin || room >= m_Grid->Room(path[i]))
            path[i] = eased;
    }
}

} // namespace engine

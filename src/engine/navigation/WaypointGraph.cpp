/*
 * Finds the shortest way along a network of lines. The first request builds the nodes, which later
 * ones reuse. FindPath snaps the start to a connection, searches from both its ends, and snaps the
 * goal only to connections which that search reached. The path is then gathered from the goal
 * backward and reversed.
 */
#include "engine/navigation/WaypointGraph.h"

#include "engine/scene/Fields.h"

#include <limits>
#include <queue>
#include <stdexcept>

namespace engine {
namespace {

constexpr float kJoinDistance = 0.01f;
constexpr float kUnreached = std::numeric_limits<float>::infinity();
constexpr int kNoNode = -1;

Vec2 ClosestOnSegment(Vec2 point, Vec2 a, Vec2 b)
{
    const Vec2 along = b - a;
    // The length is not zero here: Nearest passes two different nodes, and NodeAt keeps nodes more
    // than kJoinDistance apart.
    return a + along * Clamp01(glm::dot(point - a, along) / glm::dot(along, along));
}

} // namespace

REGISTER_COMPONENT(WaypointGraph);

void WaypointGraph::Describe(Fields& fields)
{
    DescribeShapes(fields, "line", 2);
}

Path WaypointGraph::FindPath(Vec2 from, Vec2 to, float /*lane*/)
{
    if (m_Nodes.empty())
        Build();
    const Place start = Nearest(from, nullptr);
    const std::vector<Way> ways = WaysFrom(start);
    const Place end = Nearest(to, &ways);

    Path path{end.position};
    // Both ends on one connection need no node between them. Nearest puts the lower node in a, so
    // equal connections compare equal.
    if (start.a != end.a || start.b != end.b) {
        const auto through = [&](int node) {
            return ways[node].length + Distance(m_Nodes[node].position, end.position);
        };
        // Enters the goal's connection from the end that makes the whole way shorter. On 0,0 to
        // 4,0 to 4,3, from 1,0 to 4,2, the middle node gives 3 + 2 = 5 and the last 6 + 1 = 7.
        for (int node = through(end.a) <= through(end.b) ? end.a : end.b; node != kNoNode; node = ways[node].previous)
            path.push_back(m_Nodes[node].position);
    }
    path.push_back(start.position);
    std::ranges::reverse(path);
    return path;
}

void WaypointGraph::Build()
{
    bool somewhereToGo = false;
    for (const std::vector<Vec2>& line : WorldShapes()) {
        for (size_t i = 1; i < line.size(); ++i) {
            // Indices rather than references, as adding a node may move the others in memory.
            const int a = NodeAt(line[i - 1]);
            const int b = NodeAt(line[i]);
            m_Nodes[a].neighbours.push_back(b);
            m_Nodes[b].neighbours.push_back(a);
            somewhereToGo |= a != b;
        }
    }
    // Else every path would lead to the world's origin. Each request says so, as an area too thin to walk on does.
    if (!somewhereToGo) {
        // Left empty, the list makes FindPath call Build again next time.
        m_Nodes.clear();
        throw std::invalid_argument("a road graph has no line of any length");
    }
}

int WaypointGraph::NodeAt(Vec2 position)
{
    const auto found = std::ranges::find_if(
        m_Nodes, [&](const Node& node) { return Distance(node.position, position) <= kJoinDistance; });
    const auto index = static_cast<int>(found - m_Nodes.begin());
    if (found == m_Nodes.end())
        m_Nodes.push_back({position});
    return index;
}

WaypointGraph::Place WaypointGraph::Nearest(Vec2 point, const std::vector<Way>* ways) const
{
    Place nearest;
    float least = kUnreached;
    for (int a = 0; a < std::ssize(m_Nodes); ++a) {
        if (ways && (*ways)[a].length == kUnreached)
            continue;
        for (const int b : m_Nodes[a].neighbours) {
            // Each connection is listed at both its nodes and is measured from the lower one only.
            // This also passes over a node joined to itself.
            if (b <= a)
                continue;
            const Vec2 closest = ClosestOnSegment(point, m_Nodes[a].position, m_Nodes[b].position);
            if (const float distance = Distance(point, closest); distance < least) {
                least = distance;
                nearest = {a, b, closest};
            }
        }
    }
    return nearest;
}

std::vector<WaypointGraph::Way> WaypointGraph::WaysFrom(const Place& start) const
{
    using Visit = std::pair<float, int>;
    std::vector<Way> ways(m_Nodes.size(), {kUnreached, kNoNode});
    std::priority_queue<Visit, std::vector<Visit>, std::greater<>> open;
    const auto offer = [&](int node, float length, int previous) {
        if (length < ways[node].length) {
            ways[node] = {length, previous};
            open.emplace(length, node);
        }
    };

    // The start lies between two nodes, so both are sources, and having no previous node ends the
    // walk back in FindPath.
    for (const int node : {start.a, start.b})
        offer(node, Distance(start.position, m_Nodes[node].position), kNoNode);
    while (!open.empty()) {
        const auto [length, node] = open.top();
        open.pop();
        // Outdated queue entries need no check: they offer no shorter length, so offer refuses
        // them.
        for (const int next : m_Nodes[node].neighbours)
            offer(next, length + Distance(m_Nodes[node].position, m_Nodes[next].position), node);
    }
    return ways;
}

} // namespace engine

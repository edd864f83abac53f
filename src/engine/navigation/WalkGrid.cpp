/*
 * Turns polygons into numbered cells and answers where a point lies, how much room it has and
 * which way leads to a goal. The constructor's order matters: Fill numbers the cells, Link joins
 * them, and MeasureRoom and FindRegions then follow those links. Spread serves twice, first
 * carrying distances inward from the edge, later carrying costs outward from a goal, which depend
 * on the room found before. Nothing changes after construction, so a Flow, indexed by cell number,
 * fits its grid for good.
 */
#include "engine/navigation/WalkGrid.h"

#include <limits>
#include <queue>
#include <stdexcept>

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kLargestSide = 300;
// With this much room a walker no longer seeks the middle, and so crosses a square directly.
constexpr float kAmpleRoom = 0.7f;
// A step at the very edge costs this much more than one with ample room.
constexpr float kEdgePenalty = 4;

// Anticlockwise, so that odd directions are the diagonals and opposites are four apart.
constexpr int kSteps[][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
constexpr uint8_t kNoDirection = 0xFF;

// Where a level line crosses a polygon's outline, from left to right.
std::vector<float> Crossings(const std::vector<Vec2>& polygon, float y)
{
    std::vector<float> crossings;
    Vec2 a = polygon.back();
    for (const Vec2 b : polygon) {
        // Counting an end that lies on the line as below it makes crossings come in pairs, even
        // through a corner. Level edges are never counted, so the division cannot be by zero.
        if ((a.y <= y) != (b.y <= y))
            crossings.push_back(Mix(a.x, b.x, (y - a.y) / (b.y - a.y)));
        a = b;
    }
    std::ranges::sort(crossings);
    return crossings;
}

} // namespace

WalkGrid::WalkGrid(const std::vector<std::vector<Vec2>>& polygons)
{
    Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const std::vector<Vec2>& polygon : polygons) {
        for (const Vec2 point : polygon)
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    if (bounds.IsEmpty() || std::max(bounds.Size().x, bounds.Size().y) > kLargestSide)
        throw std::invalid_argument("a walkable area is empty or far too large");
    m_Origin = bounds.min;
    // The extra column and row take in points on the far border: a width of 0.25 gives 2 + 1
    // columns.
    m_Columns = static_cast<int>(bounds.Size().x / kCellSize) + 1;
    m_Rows = static_cast<int>(bounds.Size().y / kCellSize) + 1;
    m_CellByPlace.assign(static_cast<size_t>(m_Columns) * m_Rows, kNoCell);

    for (const std::vector<Vec2>& polygon : polygons)
        Fill(polygon);
    if (m_Cells.empty())
        throw std::invalid_argument("a walkable area is too thin to walk on");
    Link();
    MeasureRoom();
    FindRegions();
}

// A cell is walkable when its centre is inside.
void WalkGrid::Fill(const std::vector<Vec2>& polygon)
{
    // The first column whose centre is at or right of x. For x 0.12 from the origin, 1.2 - 0.5
    // rounds up to 1, whose centre is at 0.15. Used for both ends of a span, it includes the left
    // one and leaves out the right.
    const auto firstColumnFrom = [&](float x) {
        return std::clamp(static_cast<int>(std::ceil((x - m_Origin.x) / kCellSize - 0.5f)), 0, m_Columns);
    };
    for (int row = 0; row < m_Rows; ++row) {
        const auto centre = [&](int column) { return m_Origin + (Vec2(column, row) + 0.5f) * kCellSize; };
        const std::vector<float> crossings = Crossings(polygon, centre(0).y);
        for (size_t i = 1; i < crossings.size(); i += 2) {
            for (int column = firstColumnFrom(crossings[i - 1]); column < firstColumnFrom(crossings[i]); ++column) {
                // A cell that an earlier polygon has taken keeps its number, so overlaps are not
                // stored twice.
                if (int& cell = m_CellByPlace[row * m_Columns + column]; cell == kNoCell) {
                    cell = static_cast<int>(m_Cells.size());
                    m_Cells.push_back({centre(column)});
                }
            }
        }
    }
}

void WalkGrid::Link()
{
    for (Cell& cell : m_Cells) {
        // Stepping from centre to centre lands well inside the next cell, so rounding cannot pick
        // the wrong one.
        for (int way = 0; way < kDirections; ++way)
            cell.neighbours[way] = CellAt(cell.centre + Vec2(kSteps[way][0], kSteps[way][1]) * kCellSize);
    }
}

void WalkGrid::MeasureRoom()
{
    std::vector<float> room;
    // Cells with a missing neighbour start at 0.05, half a cell. Spread fills in the rest at plain
    // length, so the next cell straight inward gets 0.15. The flow it returns is not needed here.
    for (const Cell& cell : m_Cells)
        room.push_back(std::ranges::count(cell.neighbours, kNoCell) > 0 ? kCellSize / 2 : kInfinity);
    Spread(room, [](const Cell&) { return 1.0f; });
    for (size_t i = 0; i < m_Cells.size(); ++i)
        m_Cells[i].room = room[i];
}

void WalkGrid::FindRegions()
{
    // Each region is named after its lowest cell. Missing neighbours and cells already seen may be
    // on the stack, and are dropped when taken off.
    for (int seed = 0; seed < std::ssize(m_Cells); ++seed) {
        for (std::vector<int> open{seed}; !open.empty();) {
            const int cell = open.back();
            open.pop_back();
            if (cell != kNoCell && m_Cells[cell].region == kNoCell) {
                m_Cells[cell].region = seed;
                open.insert(open.end(), m_Cells[cell].neighbours.begin(), m_Cells[cell].neighbours.end());
            }
        }
    }
}

// Cells with a finite cost are the sources. They keep kNoDirection unless a cheaper way reaches
// them, as do cells that no source can reach.
template <class CostOfCell>
WalkGrid::Flow WalkGrid::Spread(std::vector<float>& costs, CostOfCell costOfCell) const
{
    using Visit = std::pair<float, int>;
    std::priority_queue<Visit, std::vector<Visit>, std::greater<>> open;
    for (int cell = 0; cell < std::ssize(costs); ++cell) {
        if (costs[cell] < kInfinity)
            open.emplace(costs[cell], cell);
    }

    Flow flow(m_Cells.size(), kNoDirection);
    while (!open.empty()) {
        const auto [cost, cell] = open.top();
        open.pop();
        // A cell is queued again whenever its cost drops, so an older, dearer entry is skipped.
        if (cost > costs[cell])
            continue;
        // The step is charged at the cell nearer the source, which is the one a walker enters on
        // the way back.
        const float straight = kCellSize * costOfCell(m_Cells[cell]);
        for (int way = 0; way < kDirections; ++way) {
            const int next = m_Cells[cell].neighbours[way];
            const float total = cost + straight * (way % 2 == 0 ? 1 : std::numbers::sqrt2_v<float>);
            if (next != kNoCell && total < costs[next]) {
                costs[next] = total;
                // The search moves outward but the flow must lead back, so the opposite is stored:
                // way 1 becomes 5, and way 6 becomes 2.
                flow[next] = static_cast<uint8_t>((way + kDirections / 2) % kDirections);
                open.emplace(total, next);
            }
        }
    }
    return flow;
}

int WalkGrid::CellAt(int column, int row) const
{
    const bool inside = column >= 0 && column < m_Columns && row >= 0 && row < m_Rows;
    return inside ? m_CellByPlace[row * m_Columns + column] : kNoCell;
}

int WalkGrid::CellAt(Vec2 point) const
{
    const Vec2 place = (point - m_Origin) / kCellSize;
    // Tested before the cast, which rounds toward zero and would put a place of -0.3 in column 0.
    if (!Rect{{0, 0}, Vec2(m_Columns, m_Rows)}.Contains(place))
        return kNoCell;
    return CellAt(static_cast<int>(place.x), static_cast<int>(place.y));
}

Vec2 WalkGrid::ClosestIn(int cell, Vec2 point) const
{
    // A hair short of the border, which may belong to the next cell.
    constexpr float kReach = kCellSize * 0.49f;
    return CellAt(point) == cell ? point : glm::clamp(point, Centre(cell) - kReach, Centre(cell) + kReach);
}

int WalkGrid::Nearest(Vec2 point, int reachableFrom) const
{
    const auto fits = [&](int cell) {
        return cell != kNoCell && (reachableFrom == kNoCell || m_Cells[cell].region == m_Cells[reachableFrom].region);
    };
    if (const int cell = CellAt(point); fits(cell))
        return cell;

    // A valid cell to begin with, since the constructor refuses a grid without any. With
    // reachableFrom given it is already in the right region, so the answer is too.
    int nearest = std::max(reachableFrom, 0);
    const auto consider = [&](int cell) {
        if (fits(cell) && Distance(point, Centre(cell)) < Distance(point, Centre(nearest)))
            nearest = cell;
    };
    // Most points off the area, such as doors, are only just off it.
    constexpr int kNearby = 6;
    for (int y = -kNearby; y <= kNearby; ++y) {
        for (int x = -kNearby; x <= kNearby; ++x)
            consider(CellAt(point + Vec2(x, y) * kCellSize));
    }
    // Beyond 0.6 a closer cell may lie outside the square just searched, so all are looked at.
    if (Distance(point, Centre(nearest)) > kNearby * kCellSize) {
        for (int cell = 0; cell < std::ssize(m_Cells); ++cell)
            consider(cell);
    }
    return nearest;
}

float WalkGrid::Room(Vec2 point) const
{
    const int cell = CellAt(point);
    return cell == kNoCell ? 0 : m_Cells[cell].room;
}

bool WalkGrid::IsClear(Vec2 from, Vec2 to) const
{
    // Samples are at most half a cell apart: a length of 0.12 gives 3 steps of 0.04. The added one
    // also avoids dividing by zero when both points are the same.
    const int steps = static_cast<int>(Distance(from, to) / (kCellSize / 2)) + 1;
    for (int step = 0; step <= steps; ++step) {
        if (CellAt(Mix(from, to, static_cast<float>(step) / static_cast<float>(steps))) == kNoCell)
            return false;
    }
    return true;
}

WalkGrid::Flow WalkGrid::FlowTo(int goal) const
{
    std::vector<float> costs(m_Cells.size(), kInfinity);
    costs[goal] = 0;
    // A step costs its length times 1 to almost 5: with room 0.35 the factor is 1 + 4 * 0.5 = 3,
    // and from 0.7 on it is 1.
    return Spread(costs, [](const Cell& cell) { return 1 + kEdgePenalty * (1 - Clamp01(cell.room / kAmpleRoom)); });
}

int WalkGrid::Next(const Flow& flow, int cell) const
{
    // Also kNoCell where the goal cannot be reached, so following a flow ends there as well.
    return flow[cell] == kNoDirection ? kNoCell : m_Cells[cell].neighbours[flow[cell]];
}

} // namespace engine

#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

// The union of some polygons as a fine grid of square cells, each of which knows how far it is from the edge.
class WalkGrid {
public:
    static constexpr float kCellSize = 0.1f;
    // Walkable cells are numbered from 0.
    static constexpr int kNoCell = -1;

    // For every cell, the direction of the next one on the way to one goal.
    using Flow = std::vector<uint8_t>;

    // Throws if the polygons cover no cell.
    explicit WalkGrid(const std::vector<std::vector<Vec2>>& polygons);

    // Cells and points.
    int CellAt(Vec2 point) const;
    Vec2 Centre(int cell) const { return m_Cells[cell].centre; }
    Vec2 ClosestIn(int cell, Vec2 point) const;
    // The nearest cell to a point: of all, or of those that can be reached from a given one.
    int Nearest(Vec2 point, int reachableFrom = kNoCell) const;

    // The distance to the edge, which is 0 outside, and whether a straight line stays inside.
    float Room(Vec2 point) const;
    bool IsClear(Vec2 from, Vec2 to) const;

    // The best ways to a goal: short, but along the middle of a walk. Next gives kNoCell at the goal.
    Flow FlowTo(int goal) const;
    int Next(const Flow& flow, int cell) const;

private:
    static constexpr int kDirections = 8;

    struct Cell {
        Vec2 centre;
        std::array<int, kDirections> neighbours;
        float room = 0;
        int region = kNoCell;
    };

    void Fill(const std::vector<Vec2>& polygon);
    void Link();
    void MeasureRoom();
    void FindRegions();
    // Dijkstra's search: lowers the costs outward from the cells that have one, and gives the ways back to them.
    template <class CostOfCell>
    Flow Spread(std::vector<float>& costs, CostOfCell costOfCell) const;
    int CellAt(int column, int row) const;

    Vec2 m_Origin{0, 0};
    int m_Columns = 0;
    int m_Rows = 0;
    std::vector<int> m_CellByPlace;
    std::vector<Cell> m_Cells;
};

} // namespace engine

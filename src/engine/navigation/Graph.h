#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Points to pass through in order, in world units.
using Path = std::vector<Vec2>;

// A named network of places where agents may go. Seekers find it by its name while it is running. It stays where its
// object was at the first request.
class Graph : public Component {
public:
    // The running graph of that name; of two, the one that came later. Throws if there is none.
    static Graph& Named(std::string_view name);

    // A path between the graph's nearest points to both ends, or as close to the goal as can be reached.
    // The lane, from -1 (right) to 1 (left), says where to keep on a way that has width.
    virtual Path FindPath(Vec2 from, Vec2 to, float lane) = 0;

protected:
    using Shapes = std::vector<std::vector<Vec2>>;

    // Reads the name, and the points of every data element with that tag.
    void DescribeShapes(Fields& fields, std::string_view tag, size_t leastPoints);
    Shapes WorldShapes() const;

private:
    void OnEnable() override;

    std::string m_Name;
    Shapes m_Shapes;
};

} // namespace engine

/*
 * Holds one process-wide list of the graphs that have been enabled, through which seekers look one
 * up by name. It also reads the polygons or lines that derived graphs build on, which stay as
 * loaded until WorldShapes answers a copy in world units.
 */
#include "engine/navigation/Graph.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

// The most recently enabled first.
std::vector<Ref<Graph>>& KnownGraphs()
{
    static std::vector<Ref<Graph>> graphs;
    return graphs;
}

} // namespace

Graph& Graph::Named(std::string_view name)
{
    // Nothing here takes a graph off the list when it stops, so each entry is asked whether it
    // runs.
    for (const Ref<Graph>& graph : KnownGraphs()) {
        if (graph && graph->IsRunning() && graph->m_Name == name)
            return *graph;
    }
    throw std::runtime_error(Format("there is no path graph named '{0}'", name));
}

void Graph::DescribeShapes(Fields& fields, std::string_view tag, size_t leastPoints)
{
    if (!fields.IsLoading())
        return;
    fields.Bind("graph", m_Name);
    for (const TemplateNode* shape : fields.Data(tag)) {
        if (m_Shapes.emplace_back(shape->Get<std::vector<Vec2>>("points")).size() < leastPoints)
            shape->Fail(Format("needs at least {0} points", leastPoints));
    }
    if (m_Shapes.empty())
        fields.Fail(Format("needs at least one <{0}>", tag));
}

Graph::Shapes Graph::WorldShapes() const
{
    const Affine toWorld = Object().WorldTransform();
    Shapes shapes = m_Shapes;
    for (std::vector<Vec2>& shape : shapes) {
        for (Vec2& point : shape)
            point = toWorld * point;
    }
    return shapes;
}

void Graph::OnEnable()
{
    // Removing it first keeps a graph that is enabled again from being listed twice.
    std::erase_if(KnownGraphs(), [this](const Ref<Graph>& graph) { return !graph || graph.Get() == this; });
    KnownGraphs().insert(KnownGraphs().begin(), this);
}

} // namespace engine

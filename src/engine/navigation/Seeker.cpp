/*
 * Asks the named graph for a path and hands it to the PathFollower.
 */
#include "engine/navigation/Seeker.h"

#include "engine/core/Random.h"
#include "engine/navigation/PathFollower.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Seeker);

void Seeker::Describe(Fields& fields)
{
    if (fields.IsLoading())
        fields.Bind("graph", m_Graph);
}

void Seeker::MoveTo(Vec2 target, const Action& onPath)
{
    const float lane = Random::Range(-1.0f, 1.0f);
    // If the graph lookup throws, the follower keeps its old path and the callback is not run.
    Get<PathFollower>()->Follow(Graph::Named(m_Graph).FindPath(Object().WorldPosition(), target, lane));
    if (onPath)
        onPath();
}

} // namespace engine

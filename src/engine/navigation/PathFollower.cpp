#include "engine/navigation/PathFollower.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(PathFollower);

void PathFollower::Describe(Fields& fields)
{
    if (fields.IsLoading())
        fields.Bind("maxSpeed", m_MaxSpeed);
}

void PathFollower::Follow(Path path)
{
    // One that is already moving keeps its heading until the next frame, so that its walk does not stutter.
    if (!IsUnderWay())
        m_Heading = {0, 0};
    m_Path = std::move(path);
    m_Next = 0;
}

void PathFollower::OnUpdate()
{
    if (!IsUnderWay())
        return;
    Vec2 position = Object().WorldPosition();
    for (float stride = std::max(m_MaxSpeed, 0.0f) * World::DeltaTime(); IsUnderWay(); ++m_Next) {
        const float distance = Distance(position, m_Path[m_Next]);
        if (distance > stride) {
            m_Heading = (m_Path[m_Next] - position) / distance;
            position += m_Heading * stride;
            break;
        }
        position = m_Path[m_Next];
        stride -= distance;
    }
    Object().SetWorldPosition(position);
}

} // namespace engine

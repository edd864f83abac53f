/*
 * Turns its object in proportion to frame time; the remainder by 360 keeps the angle from growing
 * without end.
 */
#include "foundation/ui/widgets/SelfRotate.h"

#include "engine/scene/Fields.h"

namespace Pelcro {

REGISTER_COMPONENT(SelfRotate);

void SelfRotate::Describe(Fields& fields)
{
    BIND(fields, DirVector3, RoateSpeed);
}

void SelfRotate::OnUpdate()
{
    Object().SetAngle(std::fmod(Object().Angle() + DirVector3 * RoateSpeed * World::DeltaTime(), 360.0f));
}

} // namespace Pelcro

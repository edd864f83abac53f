/*
 * Adds up frame time from each enabling and deactivates the object at the limit, where 0 means no
 * limit.
 */
#include "foundation/ui/widgets/ObjButohide.h"

#include "engine/scene/Fields.h"

namespace Pelcro {

REGISTER_COMPONENT(ObjButohide);

void ObjButohide::Describe(Fields& fields)
{
    BIND(fields, CD);
}

void ObjButohide::OnUpdate()
{
    if (CD == 0)
        return;
    timer += World::DeltaTime();
    if (timer >= CD)
        SetActive(false);
}

} // namespace Pelcro

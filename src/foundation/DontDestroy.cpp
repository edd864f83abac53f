/*
 * The creation hook marks the object, so adding the component is enough.
 */
#include "foundation/DontDestroy.h"

#include "engine/scene/Fields.h"

namespace Pelcro {

REGISTER_COMPONENT(DontDestroy);

void DontDestroy::OnCreate()
{
    Object().KeepAcrossScenes();
}

} // namespace Pelcro

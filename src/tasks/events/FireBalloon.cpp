/*
 * Registers the balloon as a component; its Init does nothing.
 */
#include "tasks/events/FireBalloon.h"

#include "engine/scene/Fields.h"

namespace Pelcro {

REGISTER_COMPONENT(FireBalloon);

} // namespace Pelcro

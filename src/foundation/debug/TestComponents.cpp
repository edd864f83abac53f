/*
 * Registers the developer components with the engine, and builds the one routine among them by
 * handing its action to CCoroutineManager::Delay.
 */
#include "foundation/debug/TestComponents.h"

#include "engine/scene/Fields.h"
#include "foundation/CCoroutineManager.h"

namespace Pelcro {

REGISTER_COMPONENT(TEST);
REGISTER_COMPONENT(DesignPanelTest);
REGISTER_COMPONENT(DebugTools);
REGISTER_COMPONENT(ErrorDisplay);
REGISTER_COMPONENT(FPSDisplay);

Routine TEST::TESTS(Action action)
{
    return CCoroutineManager::Delay(8, std::move(action));
}

} // namespace Pelcro

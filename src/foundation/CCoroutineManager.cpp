/*
 * Both entry points end in Start: a delayed call is first wrapped in a routine that waits and then
 * runs the action.
 */
#include "foundation/CCoroutineManager.h"

namespace Pelcro {

Subscription CCoroutineManager::DoCoroutine(Routine routine)
{
    return Start(std::move(routine));
}

void CCoroutineManager::DelayToDo(float seconds, Action action)
{
    Start(Delay(seconds, std::move(action)));
}

Routine CCoroutineManager::Delay(float seconds, Action action)
{
    co_await Seconds(seconds);
    if (action)
        action();
}

} // namespace Pelcro

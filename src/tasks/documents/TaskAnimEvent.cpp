/*
 * Turns two clip events into calls of actions set from outside, and ignores an event whose slot is
 * empty.
 */
#include "tasks/documents/TaskAnimEvent.h"

#include "engine/scene/Fields.h"

#include <utility>

namespace Pelcro {

REGISTER_COMPONENT(TaskAnimEvent);

void TaskAnimEvent::Describe(Fields& fields)
{
    BIND_ACTION(fields, OnEventStart);
    BIND_ACTION(fields, AnimComplete);
}

void TaskAnimEvent::OnEventStart()
{
    // The slot is emptied first, so an action may refill it as it runs.
    if (const Action action = std::exchange(l_Action, nullptr))
        action();
}

void TaskAnimEvent::AnimComplete()
{
    if (const Action action = std::exchange(l_ActionComplete, nullptr))
        action();
}

} // namespace Pelcro

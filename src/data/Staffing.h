#pragma once

#include "engine/core/BigInt.h"
#include "foundation/Prelude.h"

// Questions about the player's managers that several panels ask.
namespace Pelcro {

// The gold that a manager's next star costs. It throws for one who has them all.
BigInt NextStarPrice(int managerId);

// The managers who are owned and not on a company activity.
int CountIdleManagers();

} // namespace Pelcro

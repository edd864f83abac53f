#pragma once

#include "data/tables/ProgressTables.h"

// What the player's level means in the current town.
namespace Pelcro {

// The row that holds the current town's levels. They go by its place in the play order, not by its id.
const Map_Property& TownLevels();

bool IsAtTownsTopLevel();

// The stage of prosperity that the town has at a player level.
int ProsperityAt(int level);

} // namespace Pelcro

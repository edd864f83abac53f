/*
 * Measures a player level against the current town's row.
 */
#include "town/rules/LevelRules.h"

#include "data/Player.h"

namespace Pelcro {

const Map_Property& TownLevels()
{
    return *Map_Data::GetMap_DataByID(Player().MapIndex);
}

bool IsAtTownsTopLevel()
{
    return Player().Level >= TownLevels().maxLevel;
}

int ProsperityAt(int level)
{
    // With stages 1, 10 and 20, level 12 stops at index 1; an empty list gives 0.
    const List<int>& stages = TownLevels().mapView;
    int stage = std::max(stages.Count() - 1, 0);
    while (stage > 0 && stages[stage] > level)
        --stage;
    return stage;
}

} // namespace Pelcro

/*
 * Finds an ornament's row by town and kind.
 */
#include "data/tables/OrnamentTables.h"

#include "data/tables/ProgressTables.h"

namespace Pelcro {

const Ornamentals& OrnamentRow(int mapId, OrnamentalType kind)
{
    static const List<Ornamentals>* const kTables[kTownCount] = {
        &Ornamental0_Data::Ornamental0DataArray, &Ornamental1_Data::Ornamental1DataArray,
        &Ornamental2_Data::Ornamental2DataArray, &Ornamental3_Data::Ornamental3DataArray};
    // If town 2 has isLocked -1, the index becomes 0 and its rows come from Ornamental0.
    const int table = Map_Data::GetMap_DataByID(mapId)->IsAvailable() ? mapId : 0;
    return (*At(kTables, table))[static_cast<int>(kind)];
}

} // namespace Pelcro

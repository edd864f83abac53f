/*
 * Stocks a new factory and adds cars 0 to 4, only car 0 unlocked.
 */
#include "data/save/Plant.h"

#include "data/tables/AppConst.h"

namespace Pelcro {

Plant::Plant() : storeTotel(Constants().storeTotelStart)
{
    for (int id = 0; id < kCarCount; ++id)
        carDictionary.Add(id, id);
}

} // namespace Pelcro

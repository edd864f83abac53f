/*
 * Looks up the level, top level, value and price of one factory upgrade line, choosing by its type
 * among three parallel tables. The enum's order is the index into the arrays of levels and row
 * counts, so the three must keep the same order. Levels are capped at the top one before StepOf
 * reads a row.
 */
#include "town/rules/PlantLine.h"

#include "data/Player.h"
#include "data/tables/FactoryTables.h"

namespace Pelcro {
namespace {

// What the three tables have in common.
struct Step {
    int value;
    // Refers to the table row's own list, so the price that Price returns outlives the temporary
    // Step.
    const List<BigInt>& prices;
};

Step StepOf(PlantType type, int level)
{
    if (type == PlantType::shopNum) {
        const auto row = PlantShopNum_Data::GetPlantShopNum_DataByID(level);
        return {row->shopNum, row->shopGold};
    }
    if (type == PlantType::carNum) {
        const auto row = PlantCarNum_Data::GetPlantCarNum_DataByID(level);
        return {row->carNum, row->carNumGold};
    }
    const auto row = PlantCarCapacity_Data::GetPlantCarCapacity_DataByID(level);
    return {row->carCapacity, row->carCapacityGold};
}

} // namespace

Observable<int>& PlantLine::Level() const
{
    Plant& plant = CurrentTown().plant;
    return *At(std::array{&plant.shopNumLv, &plant.carNumLv, &plant.carCapLv}, static_cast<int>(type));
}

int PlantLine::TopLevel() const
{
    const std::array levels{PlantShopNum_Data::PlantShopNumDataArray.Count(),
                            PlantCarNum_Data::PlantCarNumDataArray.Count(),
                            PlantCarCapacity_Data::PlantCarCapacityDataArray.Count()};
    return At(levels, static_cast<int>(type)) - 1;
}

int PlantLine::ValueAt(int level) const
{
    return StepOf(type, std::min(level, TopLevel())).value;
}

const BigInt& PlantLine::Price() const
{
    return StepOf(type, std::min(Level().Get(), TopLevel())).prices[GetCurrentMapId()];
}

void ProduceBatch()
{
    Plant& plant = CurrentTown().plant;
    // With 95 in store, 10 made and room for 100, the store ends at 100 and the other 5 are lost.
    plant.storeTotel =
        std::min(plant.storeTotel + kProductionLine.ValueAt(plant.shopNumLv), Constants().plantShopMaxNum);
}

} // namespace Pelcro

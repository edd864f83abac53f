#pragma once

#include "engine/core/BigInt.h"
#include "engine/reactive/Observable.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// Goods made in a cycle, the number of cars, and the load of one car.
enum class PlantType { shopNum, carNum, carCap };

// One of the three ways to improve the current town's factory.
struct PlantLine {
    PlantType type = PlantType::shopNum;

    Observable<int>& Level() const;
    int TopLevel() const;
    bool IsAtTop() const { return Level() >= TopLevel(); }

    int ValueAt(int level) const;
    // What the next level costs in this town.
    const BigInt& Price() const;
};

inline constexpr PlantLine kProductionLine{PlantType::shopNum};
inline constexpr PlantLine kCarNumberLine{PlantType::carNum};
inline constexpr PlantLine kCarCapacityLine{PlantType::carCap};
inline constexpr PlantLine kPlantLines[] = {kProductionLine, kCarNumberLine, kCarCapacityLine};

// Adds the goods of one production cycle to the store, as far as they fit.
void ProduceBatch();

} // namespace Pelcro

#pragma once

#include "data/save/Record.h"

namespace Pelcro {

// One of a factory's cars.
struct SupplyCar {
    int m_Id = 0;
    Observable<bool> m_Unlocked{false};
    Observable<int> m_Storage{0}; // Goods on board.

    SupplyCar() = default;
    explicit SupplyCar(int id) : m_Id(id), m_Unlocked(id == 0) {}

    FIELD_LIST(SupplyCar, m_Id, m_Unlocked, m_Storage)
};

// A town's factory.
struct Plant {
    static constexpr int kCarCount = 5;

    Observable<int> storeTotel{0}; // Goods in its store.
    Observable<float> shopPlantCd{-1};
    Observable<int> shopNumLv{0}; // The production level.
    Observable<int> carNumLv{0};
    Observable<int> carCapLv{0};
    OrderedMap<int, SupplyCar> carDictionary;

    Plant();

    FIELD_LIST(Plant, storeTotel, shopPlantCd, shopNumLv, carNumLv, carCapLv, carDictionary)
};

} // namespace Pelcro

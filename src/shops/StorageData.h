#pragma once

#include "shops/ShopLevel.h"

namespace Pelcro::Shopping {

// How many units of goods a shop can hold.
class StorageData : public ShopLevel {
public:
    StorageData(int shopId, int level);

    Observable<int> m_Storage;
    Observable<int> m_ManagerSkill_Storage;

    void UpdateData() final;

    // The table's figures, before the manager and any discount: the room at a level, and the price of leaving it.
    int GetStorageValueFromJson(int level) const { return StorageAt(m_ShopId, level); }
    BigInt GetStorageDataFromJson(int level) const { return StoragePriceAt(m_ShopId, level); }
    int NextLevelStorage() const { return GetStorageValueFromJson(LevelMax() ? m_Level.Get() : m_Level + 1); }
    int NextLevelGain() const { return NextLevelStorage() - GetStorageValueFromJson(m_Level); }
};

} // namespace Pelcro::Shopping

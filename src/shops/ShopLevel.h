#pragma once

#include "data/save/ShopData.h"
#include "data/tables/ShopTables.h"

namespace Pelcro::Shopping {

// What a shop's capacity, storage and service have in common: a level that is saved in the shop's record, a highest
// level, and the gold that the next one costs. The figures that follow from the level are rebuilt at every town load.
class ShopLevel {
public:
    virtual ~ShopLevel() = default;

    const int m_ShopId;
    const ShopLevelUp_Property& m_LevelupData;
    Observable<int> m_Level;
    Observable<int> m_MaxLevel;
    BigInt m_LevelUpCost;
    // The factor on that price before the ornaments' discount.
    Observable<float> m_ManagerSkill_LevelUpCost{1};

    // Works the figures out again from the level, the manager, research and ornaments.
    virtual void UpdateData() = 0;

    // Raises the level, unless it is the highest. Paying for it is the caller's business.
    void LevelUp();
    bool LevelMax() const { return m_Level == m_MaxLevel; }
    // Whether there is a next level and the town can pay for it.
    virtual bool LevelUpAllowed() const;

protected:
    using SavedLevel = Observable<int> ShopData::*;
    ShopLevel(int shopId, int level, SavedLevel saved);

    ShopData& Record() const;
    BigInt Discounted(const BigInt& price) const;

private:
    SavedLevel m_Saved;
};

} // namespace Pelcro::Shopping

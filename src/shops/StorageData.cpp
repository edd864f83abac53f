/*
 * Works out how much a shop can store at its level and what the next level costs.
 */
#include "shops/StorageData.h"

namespace Pelcro::Shopping {

StorageData::StorageData(int shopId, int level) : ShopLevel(shopId, level, &ShopData::m_Storage)
{
    m_MaxLevel = m_LevelupData.storageMax;
    // This first pass runs before a manager's bonus is set; UpdateManager sets it later and has
    // the figures worked out again.
    UpdateData();
}

void StorageData::UpdateData()
{
    // The bonus is a number of units, not a factor: 40 from the table and 10 from the manager make
    // 50.
    m_Storage = GetStorageValueFromJson(m_Level) + m_ManagerSkill_Storage;
    m_LevelUpCost = Discounted(GetStorageDataFromJson(m_Level));
}

} // namespace Pelcro::Shopping

/*
 * Works out a shop's capacity from its bought levels, research and manager, and the cost of its
 * next level.
 */
#include "shops/CapacityData.h"

#include "data/Player.h"
#include "engine/core/Numbers.h"

namespace Pelcro::Shopping {

CapacityData::CapacityData(int shopId, int level) : ShopLevel(shopId, level, &ShopData::m_Capacity)
{
    m_MaxLevel = m_LevelupData.capacityMax;
    m_CapacityRate = m_LevelupData.capacityCoe;
    UpdateData();
}

int CapacityData::Seats() const
{
    return ToInt(m_Capacity);
}

void CapacityData::UpdateData()
{
    // Each level adds one rate: a base of 4 and a rate of 0.5 give 5.5 at level 3.
    float bought = m_LevelupData.capacityBase;
    for (int level = 0; level < m_Level; ++level)
        bought += m_CapacityRate;
    m_Capacity = GetScienceAttId(ResearchKind::ShopCapacity) + (bought + m_ManagerSkill_Capacity);
    m_LevelUpCost = Discounted(GetCapacityDataFromJson());
}

} // namespace Pelcro::Shopping

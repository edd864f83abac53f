#pragma once

#include "shops/ShopLevel.h"

namespace Pelcro::Shopping {

// How many customers a shop serves at once.
class CapacityData : public ShopLevel {
public:
    CapacityData(int shopId, int level);

    Observable<float> m_Capacity;
    Observable<float> m_CapacityRate; // Gained by a level.
    Observable<float> m_ManagerSkill_Capacity;

    // The capacity in whole customers.
    int Seats() const;

    void UpdateData() final;
    // The next level's price before any discount.
    BigInt GetCapacityDataFromJson() const { return CapacityPriceAt(m_ShopId, m_Level); }
};

} // namespace Pelcro::Shopping

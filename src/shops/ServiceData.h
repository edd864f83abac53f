#pragma once

#include "shops/ShopLevel.h"

namespace Pelcro::Shopping {

// How long a shop takes to serve a customer. That follows the capacity level: the service level is not for sale.
class ServiceData : public ShopLevel {
public:
    explicit ServiceData(int shopId);

    // In seconds: the time, what the manager takes off it, and the time without the manager.
    Observable<float> m_TimeSpend;
    Observable<float> m_ManagerSkill_TimeSpend;
    float notManagerSkill_TimeSpend = 0;

    void UpdateData() final;
    bool LevelUpAllowed() const override { return false; }
    BigInt GetServiceDataFromJson() const { return ServiceTimeAt(m_ShopId, m_Level); }
};

} // namespace Pelcro::Shopping

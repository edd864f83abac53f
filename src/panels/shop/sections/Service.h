#pragma once

#include "panels/shop/sections/ShopSection.h"
#include "shops/ServiceData.h"

namespace Pelcro {

// Keeps the shop panel's line about the service time: the time without the manager, and the manager's cut beside it.
class Service : public ShopSection {
public:
    void Init(std::shared_ptr<Shopping::ServiceData> data);
    void ClearData() override;

private:
    void ShowTime();

    std::shared_ptr<Shopping::ServiceData> m_ServiceData;
};

} // namespace Pelcro

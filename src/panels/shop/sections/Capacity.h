#pragma once

#include "panels/shop/sections/LevelSection.h"
#include "shops/CapacityData.h"

namespace Pelcro {

// The shop panel's row for the number of customers served at once.
class Capacity : public LevelSection {
public:
    void Init(const std::shared_ptr<Shopping::CapacityData>& data);

private:
    void ShowCapacity(const Shopping::CapacityData& data);
    void OnLevelRaised() override;
};

} // namespace Pelcro

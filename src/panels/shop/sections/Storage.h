#pragma once

#include "panels/shop/sections/LevelSection.h"
#include "shops/StorageData.h"

namespace Pelcro {

// The shop panel's row for the room that the shop has for stock.
class Storage : public LevelSection {
public:
    void Init(const std::shared_ptr<Shopping::StorageData>& data);

private:
    void OnLevelRaised() override;
};

} // namespace Pelcro

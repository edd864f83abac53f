#pragma once

#include "data/save/GoodsData.h"
#include "data/save/MinuteEarnings.h"

namespace Pelcro::Shopping {

// One shop of one town: its plot, levels, stock, goods, manager and takings.
struct ShopData {
    Observable<int> m_ShopId{0};
    Observable<LandState> m_LandState{LandState::Locked};
    Observable<int> m_CurrentManager{kNoId};
    OrderedMap<int, GoodsData> m_Goods; // By slot.
    Observable<int> m_GoodsLevelUpCount{0};
    Observable<int> m_SalesLevel{0};
    Observable<int> m_Service{0};  // A level.
    Observable<int> m_Capacity{0}; // A level.
    Observable<int> m_ViewLevel{0};
    MinuteEarnings m_EarnPerMinutes;
    BigInt m_CurrentMinuteEarn;
    Observable<int> m_ShopTime{0}; // Seconds that it has been open.
    BigInt m_ShopEarn;
    Observable<int> m_Storage{0};   // A level.
    Observable<int> m_Inventory{0}; // Units in stock, shared by all its goods.
    Observable<int> m_LandUnlockSmile{0};
    Observable<int> m_AdsSupplyTimes{0};

    // A new shop has a slot for each of its goods, and sells the first of them from a starting stock.
    ShopData() = default;
    explicit ShopData(int shopId);

    bool IsOpen() const { return m_LandState == LandState::Open; }
    BigInt GetEarnPerMinute() const { return MeanPerMinute(m_EarnPerMinutes); }

    FIELD_LIST(ShopData, m_ShopId, m_LandState, m_CurrentManager, m_Goods, m_GoodsLevelUpCount, m_SalesLevel, m_Service,
               m_Capacity, m_ViewLevel, m_EarnPerMinutes, m_CurrentMinuteEarn, m_ShopTime, m_ShopEarn, m_Storage,
               m_Inventory, m_LandUnlockSmile, m_AdsSupplyTimes)
};

} // namespace Pelcro::Shopping

namespace Pelcro {
using Shopping::ShopData;
}

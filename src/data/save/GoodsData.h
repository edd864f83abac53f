#pragma once

#include "data/save/Record.h"
#include "data/tables/GoodsDictionary.h"

namespace Pelcro {

// A slot goes from Locked to LevelUp (it sells and can be raised) to Max. The two between are not used.
enum class GoodsStatus { Locked, LevelUp, Breakthrough, Breaking, Max };

// One goods slot of a shop. It stands on one row of the shop's goods table, and each level-up moves it to the next.
struct GoodsData {
    // Arguments of Price.
    static constexpr int kWithManager = -1;
    static constexpr int kWithoutManager = 0;

    Observable<int> m_GoodsId{0}; // The current row.
    Observable<int> m_ShopId{0};
    Observable<int> m_Count{0}; // The slot's stock in saves from before shops had one inventory.
    Observable<int> m_Level{1};
    Observable<int> m_TotalLevel{1};
    Observable<int> m_Rank{-1};
    Observable<GoodsStatus> m_Status{GoodsStatus::Locked};
    Observable<bool> m_ProcessOn{false};
    Observable<double> m_BreakCooldown{0};
    Observable<bool> m_Animation{false};
    Observable<bool> m_Pause{false};

    // Unlocking.
    bool IsUnlocked() const { return m_Status != GoodsStatus::Locked; }
    void OneStatrUp() { m_Status = GoodsStatus::LevelUp; }

    // The current row and its level.
    const GoodsDictionaryProperty& Row() const;
    int IsLV() const { return Row().breakRankReq; }
    float GetIsCurLevel() const { return static_cast<float>(IsLV()); }
    std::pair<GoodsCurrency, BigInt> GetCurGoodsTypeCostGold() const;

    // Whether it stands on the last row of that slot. If it has strayed into another slot's rows, it is put back on
    // its own first row. The form without a slot goes by m_Rank as well.
    bool IsMax(int slot);
    bool IsMax() const;

    // What a customer pays for a unit, with the research bonus and, for kWithManager, that of the shop's manager.
    // PriceTxt is the price before any bonus.
    Decimal Price(int isManagerId) const;
    Decimal PriceTxt() const;

    // The fraction that it adds to the shop's earnings once it is at the top level.
    float AddMax() const;

    FIELD_LIST(GoodsData, m_GoodsId, m_ShopId, m_Count, m_Level, m_TotalLevel, m_Rank, m_Status, m_ProcessOn,
               m_BreakCooldown, m_Animation, m_Pause)
};

} // namespace Pelcro

#pragma once

#include "data/Kinds.h"
#include "engine/core/BigInt.h"
#include "foundation/Prelude.h"

namespace Pelcro {

enum class IAPRewardType { Gold, Diamond };

// One pack of the store, as it stands now.
struct IAPItemData {
    IAPRewardType m_Type{};
    int m_Index = 0; // Its place on its page, and its table row.
    BigInt m_Value;
    BigInt m_Gift; // Added the first time.
    StoreBadge m_TipType{};
    double m_Price = 0;  // A gold pack's, in diamonds.
    int m_IAPId = kNoId; // A diamond pack's IAPProductId row.

    bool IsDiamond() const { return m_Type == IAPRewardType::Diamond; }
    BigInt TotalReward() const { return m_Value + m_Gift; }
};

} // namespace Pelcro

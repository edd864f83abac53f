#pragma once

#include "data/Kinds.h"
#include "engine/core/BigInt.h"
#include "foundation/Prelude.h"

// Questions about all the shops of the loaded town.
namespace Pelcro::APPStaticFunction {

// The cheapest upgrade that the town could pay for in gold when it last looked: its price or -1, and its shop.
inline BigInt golds = -1;
inline int shopIds = kNoId;

// Looks again, at goods and capacity.
void m_ShopList();
// Offers one candidate. Among equal prices the last wins.
void ShopUPTps(const BigInt& gold, int shopId);

// Whether any shop, built or not, has no stock.
bool IsGoodsShopNum();

} // namespace Pelcro::APPStaticFunction

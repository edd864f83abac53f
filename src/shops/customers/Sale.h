#pragma once

#include "engine/core/Decimal.h"
#include "foundation/Prelude.h"

namespace Pelcro {

namespace Shopping {
class Shop;
struct ShoppingList;
} // namespace Shopping

struct Sale {
    Decimal amount;
    bool critical = false;
};

// What a shopping list comes to with the shop's manager and the income boosts. Each call rolls for a critical sale.
Sale RingUp(Shopping::Shop& shop, const Shopping::ShoppingList& list);

} // namespace Pelcro

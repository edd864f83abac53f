#pragma once

#include "data/save/Record.h"

namespace Pelcro {

// The boss customer during its visit to a town. Its purse and place are copied here when the game saves.
struct Boss {
    // Its key in MapData::Boss. A town has one boss at most.
    static constexpr int kKey = 1;

    int id = 0; // Its kind.
    Decimal money;
    Decimal moneyMax;
    int shopId = 0;         // The shop it is at or was last at; -1 before the first.
    bool isShopAdd = false; // It is done with that shop.
    float pos_x = 0, pos_y = 0, pos_z = 0;
    bool isComplete = false; // It has reached the exit.

    Boss() = default;
    Boss(int kind, const Decimal& purse, int shop, bool doneWithShop, float x, float y, float z = 0)
        : id(kind), money(purse), moneyMax(purse), shopId(shop), isShopAdd(doneWithShop), pos_x(x), pos_y(y), pos_z(z)
    {
    }

    FIELD_LIST(Boss, id, money, moneyMax, shopId, isShopAdd, pos_x, pos_y, pos_z, isComplete)
};

} // namespace Pelcro

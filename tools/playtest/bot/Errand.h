#pragma once

#include "data/Kinds.h"
#include "engine/core/BigInt.h"
#include "playtest/bot/Hands.h"

namespace playtest {

// Something that the game has on offer, and the touches that get it. It starts from the free town, or from its own
// place's panel, and leaves whatever it opened for the bot to close.
struct Errand {
    // Errands at one place can be run in one visit.
    std::string place;
    std::string name;
    std::function<void(Hands&)> run;

    // A purchase has a price. One that is worth more than usual is bought as soon as a cheaper one would be.
    Pelcro::Currency currency = Pelcro::Currency::None;
    BigInt price = 0;
    double worth = 1;
};

using Errands = std::vector<Errand>;

// What each of the game's features has on offer now, affordable or not; a file each.
void ListShopErrands(Errands& errands);
void ListTownErrands(Errands& errands);
void ListStaffErrands(Errands& errands);
void ListTaskErrands(Errands& errands);

} // namespace playtest

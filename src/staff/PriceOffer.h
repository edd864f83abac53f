#pragma once

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"

#include <string_view>

namespace engine {
class Button;
class Text;
} // namespace engine

// Prices that the player may not be able to pay. While the store may be offered, such a price is red and its button
// stays live; otherwise the button is disabled.
namespace Pelcro {

// Colours the whole label.
void ShowPriceOffer(Button& button, Text& label, bool affordable, Color usual);
// Writes a price in diamonds, or "Free" for none. The colour is hexadecimal, without the "#".
void ShowDiamondOffer(Button& button, Text& label, int price, std::string_view usual);
// Writes it as out of reach, whatever the player holds.
void WithdrawDiamondOffer(Button& button, Text& label, int price);

// Pays, or else says false and points the way to the store if that may be offered.
bool PayDiamonds(int price);

} // namespace Pelcro

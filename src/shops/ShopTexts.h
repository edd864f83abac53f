#pragma once

#include "engine/core/BigInt.h"
#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"

// Wordings that a shop's panels and its plot share.
namespace Pelcro::ShopTexts {

// The colour of a price that is out of reach.
constexpr Color kShortRed = Color::Bytes(255, 92, 80);

std::string Name(int shopId);
// An amount of gold, or "Free".
std::string Price(const BigInt& price);
// A remark in the green of bonuses; and "(+3)" in that green, which for 0 is empty.
std::string Bonus(std::string_view remark);
std::string Bonus(int amount);
std::string TopLevel();

} // namespace Pelcro::ShopTexts

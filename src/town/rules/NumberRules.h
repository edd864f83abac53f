#pragma once

#include "data/Player.h"
#include "foundation/Scaling.h"

#include <span>

namespace engine {
class Text;
}

// The shared rules for arithmetic and for the texts of panels.
namespace Pelcro::APPStaticFunction {

// The saved records need these too, so they live lower down.
using Pelcro::BigMultiply;
using Pelcro::DecimalMultiply;
using Pelcro::GetMinuteBonus;

// Seconds as "01:01:01". The hours go on past a day.
std::string FormatIntToStringDate(int time);

// Rich text. Colours are hexadecimal, without the "#". SetColor gives each text its colour, the second on a new line
// if isTap; with no colours it just joins them, and with too few or a stray brace it gives "Error!".
std::string SetColor(std::string_view str1, std::string_view str2, bool isTap, std::span<const std::string> color);
std::string SetColorStr(std::string_view color, std::string_view txt);

// Strikes a label through, by laying a row of dashes over it.
void SetStrickoutText(Text& label);

// Whether a guide step is done.
bool GetNewComplete(int tastId);
// Whether running short of diamonds may lead to the store.
bool IAPDiamondEntrance();

} // namespace Pelcro::APPStaticFunction

#pragma once

#include "engine/core/Decimal.h"
#include "foundation/Prelude.h"

// Every amount that the player sees, shortened with a unit: "1,234K" or "1.2M", as the global constants choose.
// Digits that do not fit are cut, never rounded up.
namespace Pelcro::ActionExtension {

std::string GetLongString(const BigInt& number);
std::string GetLongString(int number);
std::string GetLongString(int64_t number);

// These round to a whole number first.
std::string GetLongString(const Decimal& number);
std::string GetLongString(double number);
std::string GetLongString(float number);

// Decimal digits, with a leading "-" if negative.
std::string GetLongString(std::string_view number);

// Puts a comma before the last three digits, having cut three from a text of seven to nine and six from a longer one.
std::string ComputeIndex(std::string_view digits);

} // namespace Pelcro::ActionExtension

namespace Pelcro {
using ActionExtension::GetLongString;
}

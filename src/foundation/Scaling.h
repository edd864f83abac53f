#pragma once

#include "engine/core/Decimal.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// Scaling by a float as it is written, not as it is stored: 1,000 x 0.35f is 350. BigMultiply truncates toward zero.
BigInt BigMultiply(const BigInt& b, float c);
Decimal DecimalMultiply(const Decimal& d, float c);

} // namespace Pelcro

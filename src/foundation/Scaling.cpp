/*
 * Scales by a float through its significant decimal digits or through Decimal.
 */
#include "foundation/Scaling.h"

#include "engine/core/Numbers.h"

namespace Pelcro {

BigInt BigMultiply(const BigInt& b, float c)
{
    const DecimalDigits factor = SignificantDigits(c);
    const BigInt product = b * BigInt::Parse(factor.digits) * (factor.negative ? -1 : 1);
    const BigInt power = BigInt::Pow(10, std::abs(factor.exponent));
    // Dividing last cuts the fraction only once: 1,000 x 35 is 35,000, and over 100 gives 350.
    return factor.exponent < 0 ? product / power : product * power;
}

Decimal DecimalMultiply(const Decimal& d, float c)
{
    return d * Decimal(c);
}

} // namespace Pelcro

/*
 * Does exact decimal arithmetic on a BigInt of digits and a scale, the number of digits after the
 * point. Sums and products are computed exactly, then handed to the digits-and-scale constructor,
 * which rounds them to at most 28 places and below 2^96. Quotients may never end, so Quotient
 * chooses its own scale before building the result. Equal values may have different scales, so
 * comparison aligns them first.
 */
#include "engine/core/Decimal.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kMaxScale = 28;
constexpr int kDigitBits = 96;

BigInt PowerOfTen(int exponent)
{
    return BigInt::Pow(10, exponent);
}

// The quick test suffices for most small values, as anything in 64 bits is below 2^96.
bool Fits(const BigInt& digits)
{
    static const BigInt limit = BigInt::Pow(2, kDigitBits);
    return digits.FitsLong() || digits.Abs() < limit;
}

// Corrects the truncated quotient by one when twice the remainder exceeds the divisor, or equals
// it and the quotient is odd. 25 / 10 stays 2, while 35 / 10 becomes 4. The direction comes from
// the operands' signs because the quotient may be 0, as in -7 / 10, which becomes -1.
BigInt DivideHalfToEven(const BigInt& dividend, const BigInt& divisor)
{
    BigInt quotient = dividend / divisor;
    const auto rest = (dividend - quotient * divisor).Abs() * 2 <=> divisor.Abs();
    if (rest > 0 || (rest == 0 && quotient % 2 != 0))
        quotient += dividend.Sign() * divisor.Sign();
    return quotient;
}

Decimal FromDigits(const DecimalDigits& number)
{
    const BigInt size = BigInt::Parse(number.digits);
    // The exponent is a power of ten, the opposite of a scale: digits 35 with exponent -2 have
    // scale 2 and make 0.35.
    return {number.negative ? -size : size, -number.exponent};
}

} // namespace

Decimal::Decimal(float value) : Decimal(FromDigits(SignificantDigits(value))) {}

Decimal::Decimal(double value) : Decimal(FromDigits(SignificantDigits(value))) {}

Decimal::Decimal(BigInt digits, int scale)
{
    if (scale < 0) {
        // A negative scale stands for trailing zeros, so 5 at scale -3 is stored as 5000 at scale
        // 0.
        digits *= PowerOfTen(-scale);
        scale = 0;
    }
    // Always rounds from the exact digits: rounding twice could differ.
    for (int dropped = std::max(0, scale - kMaxScale); dropped <= scale; ++dropped) {
        // Starts with just enough places dropped to reach kMaxScale, then drops one more until the
        // digits fit. 10^29 at scale 1 is too large, so it becomes 10^28 at scale 0. If dropping
        // every place is not enough, the value overflows.
        m_Digits = dropped == 0 ? digits : DivideHalfToEven(digits, PowerOfTen(dropped));
        m_Scale = scale - dropped;
        if (Fits(m_Digits))
            return;
    }
    throw std::overflow_error("the value is too large for a decimal");
}

std::optional<Decimal> Decimal::TryParse(std::string_view text)
{
    text = Trim(text);
    const size_t point = std::min(text.find('.'), text.size());
    const std::string_view fraction = text.substr(std::min(point + 1, text.size()));
    if (point < text.size() && !IsDigits(fraction))
        return std::nullopt;
    // Joining both sides of the point keeps the sign in front: "-0.5" is read as "-05", which
    // gives -5 at scale 1.
    const auto digits = BigInt::TryParse(std::string(text.substr(0, point)).append(fraction));
    if (!digits)
        return std::nullopt;
    // Too large a number counts as unreadable here, so Parse reports it as an invalid argument,
    // not an overflow.
    try {
        return Decimal(*digits, static_cast<int>(fraction.size()));
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

Decimal Decimal::Parse(std::string_view text)
{
    if (auto value = TryParse(text))
        return *value;
    throw std::invalid_argument("'" + std::string(text) + "' is not a decimal");
}

std::string Decimal::ToString() const
{
    std::string text = m_Digits.Abs().ToString();
    if (const auto scale = static_cast<size_t>(m_Scale); scale > 0) {
        // Pads so that a digit remains before the point: 5 at scale 3 becomes "0005", then
        // "0.005".
        if (text.size() <= scale)
            text.insert(0, scale + 1 - text.size(), '0');
        text.insert(text.size() - scale, 1, '.');
    }
    return Sign() < 0 ? '-' + text : text;
}

BigInt Decimal::ToBigInt() const
{
    return m_Digits / PowerOfTen(m_Scale);
}

double Decimal::ToDouble() const
{
    return ParseDouble(ToString());
}

Decimal Decimal::Round(int places) const
{
    // Asking for more places than there are adds no zeros. Negative places work too: 1250 to -2
    // places gives 12 at scale -2, which the constructor turns into 1200.
    if (places >= m_Scale)
        return *this;
    return {DivideHalfToEven(m_Digits, PowerOfTen(m_Scale - places)), places};
}

Decimal Decimal::Floor() const
{
    const Decimal whole = Truncate();
    // Truncation moves a negative fraction up, so -1.5 gives -1 and needs one less to reach -2.
    return whole > *this ? whole - 1 : whole;
}

Decimal Decimal::Plus(const Decimal& other) const
{
    const int scale = std::max(m_Scale, other.m_Scale);
    // 1.5 + 0.25 adds 150 and 25 at scale 2, giving 1.75.
    return {DigitsAt(scale) + other.DigitsAt(scale), scale};
}

Decimal Decimal::Times(const Decimal& other) const
{
    return {m_Digits * other.m_Digits, m_Scale + other.m_Scale};
}

// Once both sides have the same scale it cancels out, leaving a division of whole numbers. Tries
// the most places first and gives up one at a time until the digits fit, rounding afresh from the
// exact operands each time. A zero divisor throws in the BigInt division.
Decimal Decimal::Quotient(const Decimal& other) const
{
    const int commonScale = std::max(m_Scale, other.m_Scale);
    const BigInt dividend = DigitsAt(commonScale);
    const BigInt divisor = other.DigitsAt(commonScale);
    const int leastScale = std::max(0, m_Scale - other.m_Scale);
    for (int scale = kMaxScale; scale >= 0; --scale) {
        BigInt digits = DivideHalfToEven(dividend * PowerOfTen(scale), divisor);
        if (!Fits(digits))
            continue;
        // Removes the zeros that the high scale added, but keeps the places the dividend had
        // beyond the divisor: 6.00 / 2 is 3.00, and 1 / 4 is 0.25.
        for (; scale > leastScale && digits % 10 == 0; --scale)
            digits /= 10;
        return {digits, scale};
    }
    throw std::overflow_error("the quotient is too large for a decimal");
}

std::strong_ordering Decimal::Compare(const Decimal& other) const
{
    const int scale = std::max(m_Scale, other.m_Scale);
    return DigitsAt(scale) <=> other.DigitsAt(scale);
}

// `scale` must not be below m_Scale, or the negative power throws. Callers pass the larger of the
// two scales.
BigInt Decimal::DigitsAt(int scale) const
{
    return scale == m_Scale ? m_Digits : m_Digits * PowerOfTen(scale - m_Scale);
}

std::ostream& operator<<(std::ostream& out, const Decimal& value)
{
    return out << value.ToString();
}

} // namespace engine

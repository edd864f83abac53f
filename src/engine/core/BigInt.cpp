/*
 * Does whole-number arithmetic in 64 bits while values fit, and through GMP once they do not. Each
 * operation first tries the built-in one with an overflow check, then falls back to Compute, which
 * stores the result in the smaller form whenever possible. A value therefore has just one
 * representation, and FitsLong, IsZero, ToLong and Compare rely on that. Large values are never
 * changed after they are built, so copies can share them.
 */
#include "engine/core/BigInt.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gmp.h>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace engine {

// Operand puts a whole int64_t in one limb, and Compute and FromUnsigned pass 64-bit values
// through GMP's `long` functions.
static_assert(sizeof(long) == sizeof(int64_t) && sizeof(mp_limb_t) == sizeof(int64_t));

struct BigInt::Large {
    Large() { mpz_init(value); }
    ~Large() { mpz_clear(value); }
    // A copied mpz_t would share its limbs with the original, and both destructors would free
    // them.
    Large(const Large&) = delete;
    Large& operator=(const Large&) = delete;

    mpz_t value;
};

// Shows either form of a value to GMP without copying it.
class BigInt::Operand {
public:
    // GMP wants a magnitude and a signed limb count, so -5 becomes limb 5 with count -1, and zero
    // has count 0. Subtracting as unsigned gives 2^63 for the lowest int64_t, which cannot be
    // negated as a signed value. m_Limb must be declared before m_Value, whose initializer takes
    // its address.
    explicit Operand(const BigInt& number)
        : m_Limb(number.m_Small < 0 ? 0 - static_cast<mp_limb_t>(number.m_Small) : number.m_Small),
          m_Value(number.m_Large ? number.m_Large->value : mpz_roinit_n(m_View, &m_Limb, number.Sign()))
    {
    }
    // m_Value can point into this same object, so a copy would refer to the original's view.
    Operand(const Operand&) = delete;
    Operand& operator=(const Operand&) = delete;

    mpz_srcptr Get() const { return m_Value; }

private:
    mp_limb_t m_Limb;
    mpz_t m_View;
    mpz_srcptr m_Value;
};

// `fill` writes its answer into a fresh GMP number. An answer that fits is moved to m_Small and
// the allocation dropped, so 2^63 - 1 comes out small and 2^63 large.
template <class Fill>
BigInt BigInt::Compute(Fill fill)
{
    auto large = std::make_shared<Large>();
    fill(large->value);
    BigInt result;
    if (mpz_fits_slong_p(large->value))
        result.m_Small = mpz_get_si(large->value);
    else
        result.m_Large = std::move(large);
    return result;
}

BigInt BigInt::FromUnsigned(uint64_t value)
{
    if (value <= uint64_t{std::numeric_limits<int64_t>::max()})
        return static_cast<int64_t>(value);
    return Compute([&](mpz_ptr out) { mpz_set_ui(out, value); });
}

BigInt BigInt::FromDouble(double value)
{
    if (!std::isfinite(value))
        throw std::overflow_error("a big integer cannot hold an infinity or a NaN");
    // Converting a double outside the range of int64_t is undefined, hence the test. -2^63 itself
    // takes the longer way and still ends up small.
    if (std::abs(value) < 0x1p63)
        return static_cast<int64_t>(value);
    return Compute([&](mpz_ptr out) { mpz_set_d(out, value); });
}

std::optional<BigInt> BigInt::TryParse(std::string_view text)
{
    if (const auto small = TryParseLong(text))
        return *small;
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    // GMP skips white space between digits, so such text has to be turned away before it gets
    // there. A second sign fails here too.
    if (!IsDigits(text))
        return std::nullopt;
    const BigInt size = Compute([&](mpz_ptr out) { mpz_set_str(out, std::string(text).c_str(), 10); });
    return negative ? -size : size;
}

BigInt BigInt::Parse(std::string_view text)
{
    if (auto value = TryParse(text))
        return *value;
    throw std::invalid_argument("'" + std::string(text) + "' is not a whole number");
}

// Squares repeatedly and multiplies in the powers whose bit is set: exponent 13 uses base^1,
// base^4 and base^8. Exponent 0 gives 1, even for base 0.
BigInt BigInt::Pow(const BigInt& base, int exponent)
{
    if (exponent < 0)
        throw std::domain_error("a big integer cannot be raised to a negative power");
    BigInt result = 1;
    for (BigInt square = base; exponent > 0; exponent /= 2) {
        if (exponent % 2 == 1)
            result *= square;
        // Skips the square after the last bit, which would be the largest of all and go unused.
        if (exponent > 1)
            square *= square;
    }
    return result;
}

std::string BigInt::ToString() const
{
    if (!m_Large)
        return std::to_string(m_Small);
    constexpr size_t kSignAndTerminator = 2;
    // For base 10 the size may be one too high and leaves out the sign, so the text is cut at its
    // terminator afterwards.
    std::string text(mpz_sizeinbase(m_Large->value, 10) + kSignAndTerminator, '\0');
    mpz_get_str(text.data(), 10, m_Large->value);
    text.resize(std::strlen(text.c_str()));
    return text;
}

int BigInt::ToInt() const
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(ToLong(), Limits::min(), Limits::max()));
}

int64_t BigInt::ToLong() const
{
    if (!m_Large)
        return m_Small;
    // A large value lies outside int64_t by definition, so its sign alone picks the limit.
    return Sign() < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

double BigInt::ToDouble() const
{
    if (!m_Large)
        return static_cast<double>(m_Small);
    long exponent = 0;
    const double fraction = mpz_get_d_2exp(&exponent, m_Large->value);
    // Scaling the fraction gives an infinity when the value is beyond a double.
    return std::scalbln(fraction, exponent);
}

int BigInt::Sign() const
{
    if (m_Large)
        return mpz_sgn(m_Large->value);
    return (m_Small > 0) - (m_Small < 0);
}

BigInt BigInt::Plus(const BigInt& other) const
{
    if (int64_t sum = 0; FitsLong() && other.FitsLong() && !__builtin_add_overflow(m_Small, other.m_Small, &sum))
        return sum;
    return Compute([&](mpz_ptr out) { mpz_add(out, Operand(*this).Get(), Operand(other).Get()); });
}

// Negation comes through here as 0 - x, so negating the lowest int64_t overflows the check and
// correctly yields 2^63 from GMP.
BigInt BigInt::Minus(const BigInt& other) const
{
    if (int64_t rest = 0; FitsLong() && other.FitsLong() && !__builtin_sub_overflow(m_Small, other.m_Small, &rest))
        return rest;
    return Compute([&](mpz_ptr out) { mpz_sub(out, Operand(*this).Get(), Operand(other).Get()); });
}

BigInt BigInt::Times(const BigInt& other) const
{
    if (int64_t times = 0; FitsLong() && other.FitsLong() && !__builtin_mul_overflow(m_Small, other.m_Small, &times))
        return times;
    return Compute([&](mpz_ptr out) { mpz_mul(out, Operand(*this).Get(), Operand(other).Get()); });
}

BigInt BigInt::Quotient(const BigInt& other) const
{
    // Must come before both branches, as neither built-in nor GMP division can take a zero
    // divisor. The remainder operator divides too and so throws the same way.
    if (other.IsZero())
        throw std::domain_error("division by zero");
    // The lowest small value divided by -1 is not small.
    if (FitsLong() && other.FitsLong())
        return other.m_Small == -1 ? -*this : BigInt(m_Small / other.m_Small);
    return Compute([&](mpz_ptr out) { mpz_tdiv_q(out, Operand(*this).Get(), Operand(other).Get()); });
}

int BigInt::Compare(const BigInt& other) const
{
    if (FitsLong() && other.FitsLong())
        return (m_Small > other.m_Small) - (m_Small < other.m_Small);
    // The result's size means nothing, only its sign, so callers compare it with 0.
    return mpz_cmp(Operand(*this).Get(), Operand(other).Get());
}

std::ostream& operator<<(std::ostream& out, const BigInt& value)
{
    return out << value.ToString();
}

} // namespace engine

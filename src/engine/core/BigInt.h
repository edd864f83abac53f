#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed integer of any size. It mixes freely with built-in integers, and allocates only beyond 64 bits.
class BigInt {
public:
    BigInt() = default;
    template <std::signed_integral Integer>
    BigInt(Integer value) : m_Small(value)
    {
    }
    template <std::unsigned_integral Integer>
    BigInt(Integer value) : BigInt(FromUnsigned(value))
    {
    }
    // Truncates toward zero. Throws for an infinity or a NaN.
    template <std::floating_point Real>
    explicit BigInt(Real value) : BigInt(FromDouble(value))
    {
    }

    // Decimal digits with an optional sign and surrounding spaces. Parse throws for anything else.
    static BigInt Parse(std::string_view text);
    static std::optional<BigInt> TryParse(std::string_view text);
    static BigInt Pow(const BigInt& base, int exponent);

    // Conversions. ToInt and ToLong saturate.
    std::string ToString() const;
    int ToInt() const;
    int64_t ToLong() const;
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    bool FitsLong() const { return !m_Large; }

    int Sign() const;
    bool IsZero() const { return !m_Large && m_Small == 0; }
    BigInt Abs() const { return Sign() < 0 ? -*this : *this; }

    // Arithmetic. Division truncates toward zero, and throws for a zero divisor.
    BigInt operator-() const { return BigInt() - *this; }
    friend BigInt operator+(const BigInt& a, const BigInt& b) { return a.Plus(b); }
    friend BigInt operator-(const BigInt& a, const BigInt& b) { return a.Minus(b); }
    friend BigInt operator*(const BigInt& a, const BigInt& b) { return a.Times(b); }
    friend BigInt operator/(const BigInt& a, const BigInt& b) { return a.Quotient(b); }
    friend BigInt operator%(const BigInt& a, const BigInt& b) { return a - a / b * b; }
    BigInt& operator+=(const BigInt& other) { return *this = *this + other; }
    BigInt& operator-=(const BigInt& other) { return *this = *this - other; }
    BigInt& operator*=(const BigInt& other) { return *this = *this * other; }
    BigInt& operator/=(const BigInt& other) { return *this = *this / other; }
    BigInt& operator%=(const BigInt& other) { return *this = *this % other; }

    friend bool operator==(const BigInt& a, const BigInt& b) { return a.Compare(b) == 0; }
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) { return a.Compare(b) <=> 0; }
    friend std::ostream& operator<<(std::ostream& out, const BigInt& value);

private:
    struct Large;
    class Operand;

    static BigInt FromUnsigned(uint64_t value);
    static BigInt FromDouble(double value);
    template <class Fill>
    static BigInt Compute(Fill fill);

    BigInt Plus(const BigInt& other) const;
    BigInt Minus(const BigInt& other) const;
    BigInt Times(const BigInt& other) const;
    BigInt Quotient(const BigInt& other) const;
    int Compare(const BigInt& other) const;

    int64_t m_Small = 0;
    std::shared_ptr<const Large> m_Large; // Set only when the value does not fit m_Small.
};

std::ostream& operator<<(std::ostream& out, const BigInt& value);

} // namespace engine

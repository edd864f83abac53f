#pragma once

#include "engine/core/BigInt.h"

namespace engine {

// An exact decimal number of 28 to 29 significant digits, for prices and purses. A result with more digits is rounded
// half to even; one whose whole part does not fit (above 7.9e28) throws std::overflow_error.
class Decimal {
public:
    Decimal() = default;
    template <std::integral Integer>
    Decimal(Integer value) : m_Digits(value)
    {
    }
    explicit Decimal(const BigInt& value) : Decimal(value, 0) {}
    // A float gives its 7 significant digits and a double its 15, so 0.35f is exactly 0.35.
    explicit Decimal(float value);
    explicit Decimal(double value);
    // digits / 10^scale.
    Decimal(BigInt digits, int scale);

    // Plain notation, as "-12.50". Parse throws for anything else.
    static Decimal Parse(std::string_view text);
    static std::optional<Decimal> TryParse(std::string_view text);

    // Conversions. Those to integers truncate toward zero, and ToInt and ToLong saturate.
    std::string ToString() const;
    BigInt ToBigInt() const;
    int ToInt() const { return ToBigInt().ToInt(); }
    int64_t ToLong() const { return ToBigInt().ToLong(); }
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }

    // Rounding. Round is half to even.
    Decimal Round(int places = 0) const;
    Decimal Truncate() const { return Decimal(ToBigInt()); }
    Decimal Floor() const;
    Decimal Ceiling() const { return -(-*this).Floor(); }
    int Sign() const { return m_Digits.Sign(); }

    // Arithmetic. Division by zero throws.
    Decimal operator-() const { return {-m_Digits, m_Scale}; }
    friend Decimal operator+(const Decimal& a, const Decimal& b) { return a.Plus(b); }
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a.Plus(-b); }
    friend Decimal operator*(const Decimal& a, const Decimal& b) { return a.Times(b); }
    friend Decimal operator/(const Decimal& a, const Decimal& b) { return a.Quotient(b); }
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    friend bool operator==(const Decimal& a, const Decimal& b) { return a.Compare(b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return a.Compare(b); }

private:
    Decimal Plus(const Decimal& other) const;
    Decimal Times(const Decimal& other) const;
    Decimal Quotient(const Decimal& other) const;
    std::strong_ordering Compare(const Decimal& other) const;
    BigInt DigitsAt(int scale) const;

    BigInt m_Digits;
    int m_Scale = 0;
};

std::ostream& operator<<(std::ostream& out, const Decimal& value);

} // namespace engine

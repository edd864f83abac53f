#pragma once

#include "engine/serial/Type.h"

#include <stdexcept>

namespace engine {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonToken {
    None,
    ObjectStart,
    PropertyName,
    ObjectEnd,
    ArrayStart,
    ArrayEnd,
    Int,
    Long,
    Float,
    Double,
    String,
    Boolean,
    BigInter,
    Null
};

// Reads a JSON text token by token, also accepting comments and strings in single quotes. Malformed text throws
// JsonError with the line. A number is typed by its spelling:
//     0.5  1.5e3    Float: up to six characters after the point        0.5000000    Double: more
//     12            Int, or Long, or BigInter, whichever holds it      2e3          BigInter
//     2e-3          Int 0: an exponent alone that leaves a fraction
class JsonReader {
public:
    explicit JsonReader(std::string_view text);

    // The next token, or None once the text has properly ended.
    JsonToken Read();
    // What the last name, string, boolean or number held. A Long above the signed range is held as a BigInt.
    const serial::Scalar& Value() const { return m_Value; }

private:
    enum class Expected { Value, FirstOrClose, CommaOrClose };

    // Grammar.
    JsonToken ReadInContainer();
    JsonToken ReadName();
    JsonToken ReadValue();
    JsonToken Open(char closer, JsonToken token);
    JsonToken ReadWord(std::string_view word, JsonToken token);

    // Strings and numbers.
    std::string ReadString();
    void ReadEscape(std::string& text);
    char32_t ReadCodeUnit();
    std::string_view ScanNumber();
    void ScanDigits();
    JsonToken ReadNumber();
    JsonToken TypeFraction(std::string_view number, size_t charactersAfterPoint);
    JsonToken TypeExponent(std::string_view mantissa, std::string_view exponentText);
    JsonToken TypeWhole(const BigInt& number);

    // Characters.
    void SkipSpace();
    char Peek() const;
    bool Take(std::string_view expected);
    [[noreturn]] void FailAtCharacter() const;
    [[noreturn]] void FailAtToken() const;
    [[noreturn]] void FailToken(std::string_view token) const;
    [[noreturn]] void Fail(std::string_view message) const;

    std::string_view m_Text;
    size_t m_At = 0;
    std::string m_Closers; // The closing bracket of each open container.
    Expected m_Expected = Expected::Value;
    serial::Scalar m_Value;
};

} // namespace engine

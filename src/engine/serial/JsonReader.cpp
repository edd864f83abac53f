/*
 * Turns a JSON text into one token a call, checking the grammar on the way and building no tree.
 * Read picks its next step from two pieces of state: m_Expected, which says what may follow, and
 * m_Closers, the stack of open containers. Below it, Peek and Take test characters and treat the
 * end of the text as one that fits nothing, so a text cut short ends in an error. A number is
 * first scanned for its extent and then typed by its spelling. The text is viewed, not copied, so
 * it must outlive the reader.
 */
#include "engine/serial/JsonReader.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

#include <charconv>
#include <limits>

namespace engine {
namespace {

// The hundredth nested container still opens, and the next one fails.
constexpr size_t kMaxDepth = 100;
constexpr size_t kMaxFloatPlaces = 6;
// Keeps a few characters from asking for a number that fills the memory.
constexpr int kMaxExponent = 1000;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kImproperText = "Input doesn't evaluate to proper JSON text";

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

} // namespace

JsonReader::JsonReader(std::string_view text) : m_Text(text)
{
    // Take moves only on a full match, so a text without the mark starts at its first character.
    Take(kByteOrderMark);
}

JsonToken JsonReader::Read()
{
    SkipSpace();
    // A value is due at the very start and after a name's colon. This has to be tested before
    // m_Closers, because at the start no container is open and the text would otherwise count as
    // ended.
    if (m_Expected == Expected::Value)
        return ReadValue();
    if (!m_Closers.empty())
        return ReadInContainer();
    if (m_At < m_Text.size())
        FailAtToken();
    return JsonToken::None;
}

JsonToken JsonReader::ReadInContainer()
{
    const bool inObject = m_Closers.back() == '}';
    // The closer is tried before the comma, which lets "[]" and "[1]" end here. After a comma it
    // is not tried again, so "[1,]" reaches ReadValue with ']' and fails.
    if (Take(inObject ? "}" : "]")) {
        m_Closers.pop_back();
        // For the container around this one, the closed container was a complete value. If none is
        // left, Read accepts nothing but space and comments from here on.
        m_Expected = Expected::CommaOrClose;
        return inObject ? JsonToken::ObjectEnd : JsonToken::ArrayEnd;
    }
    if (m_Expected == Expected::CommaOrClose && !Take(","))
        FailAtToken();
    SkipSpace();
    return inObject ? ReadName() : ReadValue();
}

JsonToken JsonReader::ReadName()
{
    if (Peek() != '"' && Peek() != '\'')
        FailAtToken();
    m_Value = ReadString();
    SkipSpace();
    if (!Take(":"))
        FailAtToken();
    m_Expected = Expected::Value;
    return JsonToken::PropertyName;
}

JsonToken JsonReader::ReadValue()
{
    // Set before the switch because Open replaces it with FirstOrClose; the other tokens leave it
    // standing.
    m_Expected = Expected::CommaOrClose;
    const char first = Peek();
    switch (first) {
    case '{': return Open('}', JsonToken::ObjectStart);
    case '[': return Open(']', JsonToken::ArrayStart);
    case '"':
    case '\'': m_Value = ReadString(); return JsonToken::String;
    case 't': m_Value = true; return ReadWord("true", JsonToken::Boolean);
    case 'f': m_Value = false; return ReadWord("false", JsonToken::Boolean);
    // A null leaves m_Value as it was, so Value() then still gives the content of an earlier
    // token.
    case 'n': return ReadWord("null", JsonToken::Null);
    default: break;
    }
    if (first != '-' && !IsDigit(first))
        FailAtToken();
    return ReadNumber();
}

JsonToken JsonReader::Open(char closer, JsonToken token)
{
    if (m_Closers.size() == kMaxDepth)
        Fail("Input is nested too deeply");
    ++m_At;
    m_Closers += closer;
    m_Expected = Expected::FirstOrClose;
    return token;
}

JsonToken JsonReader::ReadWord(std::string_view word, JsonToken token)
{
    for (const char letter : word) {
        if (Peek() != letter)
            FailAtCharacter();
        ++m_At;
    }
    return token;
}

std::string JsonReader::ReadString()
{
    // The caller has already seen the quote here. The string ends at the same kind of quote, and
    // the other kind is plain text inside it.
    const char quote = m_Text[m_At++];
    std::string text;
    while (Peek() != quote) {
        // Peek gives '\0' at the end of the text, so this test also stops a string that is never
        // closed.
        if (static_cast<unsigned char>(Peek()) < ' ')
            FailAtCharacter();
        if (Take("\\"))
            ReadEscape(text);
        else
            text += m_Text[m_At++];
    }
    ++m_At;
    return text;
}

void JsonReader::ReadEscape(std::string& text)
{
    constexpr std::string_view kEscapes = "\"'\\/bfnrt";
    constexpr std::string_view kMeanings = "\"'\\/\b\f\n\r\t";
    if (const size_t escape = kEscapes.find(Peek()); escape != std::string_view::npos) {
        text += kMeanings[escape];
        ++m_At;
        return;
    }

    constexpr char32_t kHighHalf = 0xD800, kLowHalf = 0xDC00, kHalfCount = 0x400, kReplacement = 0xFFFD;
    char32_t character = ReadCodeUnit();
    if (const size_t next = m_At; character - kHighHalf < kHalfCount && Take("\\")) {
        const char32_t low = Peek() == 'u' ? ReadCodeUnit() : 0;
        if (low - kLowHalf < kHalfCount)
            character = 0x10000 + (character - kHighHalf) * kHalfCount + (low - kLowHalf);
        else
            m_At = next;
    }
    const bool loneHalf = character - kHighHalf < 2 * kHalfCount;
    AppendUtf8(text, loneHalf ? kReplacement : character);
}

char32_t JsonReader::ReadCodeUnit()
{
    constexpr size_t kHexDigits = 4;
    if (!Take("u"))
        FailAtCharacter();
    const std::string_view digits = m_Text.substr(m_At, kHexDigits);
    unsigned unit = 0;
    // Parsing stops at the first character that is no hex digit. m_At moves by what was parsed, so
    // the error names that character and not the start of the escape.
    const size_t length = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr - digits.data();
    m_At += length;
    if (length != kHexDigits)
        FailAtCharacter();
    return unit;
}

std::string_view JsonReader::ScanNumber()
{
    const size_t start = m_At;
    Take("-");
    // A leading zero stands alone: "012" scans as "0", and the next Read fails at the '1'.
    if (!Take("0"))
        ScanDigits();
    if (Take("."))
        ScanDigits();
    if (Take("e") || Take("E")) {
        if (!Take("+"))
            Take("-");
        ScanDigits();
    }
    return m_Text.substr(start, m_At - start);
}

void JsonReader::ScanDigits()
{
    if (!IsDigit(Peek()))
        FailAtCharacter();
    while (IsDigit(Peek()))
        ++m_At;
}

JsonToken JsonReader::ReadNumber()
{
    const std::string_view number = ScanNumber();
    const size_t mark = number.find_first_of(".eE");
    if (mark == std::string_view::npos)
        return TypeWhole(BigInt::Parse(number));
    // With a point present, an exponent counts among the characters after it: "1.5e3" has three,
    // "5e3", and is a Float.
    if (number[mark] == '.')
        return TypeFraction(number, number.size() - mark - 1);
    return TypeExponent(number.substr(0, mark), number.substr(mark + 1));
}

JsonToken JsonReader::TypeFraction(std::string_view number, size_t charactersAfterPoint)
{
    if (charactersAfterPoint > kMaxFloatPlaces) {
        if (const auto value = TryParseDouble(number)) {
            m_Value = *value;
            return JsonToken::Double;
        }
    } else if (const auto value = TryParseFloat(number)) {
        m_Value = *value;
        return JsonToken::Float;
    }
    FailToken(number);
}

JsonToken JsonReader::TypeExponent(std::string_view mantissa, std::string_view exponentText)
{
    const BigInt exponent = BigInt::Parse(exponentText);
    // The limit has to be checked before Pow builds the number, and it also keeps the exponent
    // within an int.
    if (exponent.Abs() > kMaxExponent)
        FailToken(Format("{0}e{1}", mantissa, exponentText));
    const BigInt digits = BigInt::Parse(mantissa);
    const BigInt power = BigInt::Pow(10, exponent.Abs().ToInt());
    // 2e-3 leaves a remainder on division by 1000 and becomes Int 0, while 2000e-3 divides evenly
    // and becomes BigInter 2.
    if (exponent < 0 && digits % power != 0)
        return TypeWhole(0);
    m_Value = exponent < 0 ? digits / power : digits * power;
    return JsonToken::BigInter;
}

JsonToken JsonReader::TypeWhole(const BigInt& number)
{
    // The narrowest type wins: 2147483647 is an Int and 2147483648 a Long.
    if (number == number.ToInt()) {
        m_Value = number.ToInt();
        return JsonToken::Int;
    }
    if (number.FitsLong()) {
        m_Value = number.ToLong();
        return JsonToken::Long;
    }
    m_Value = number;
    // 9223372036854775808 is still reported as a Long, while -9223372036854775809 is a BigInter.
    // Users of the token must therefore look at what kind of value it holds.
    return number > 0 && number <= std::numeric_limits<uint64_t>::max() ? JsonToken::Long : JsonToken::BigInter;
}

void JsonReader::SkipSpace()
{
    while (true) {
        // find gives npos when nothing is found; the minimum turns that into the end of the text,
        // so m_At never passes it.
        m_At = std::min(m_Text.find_first_not_of(" \t\r\n", m_At), m_Text.size());
        if (Take("//")) {
            m_At = std::min(m_Text.find('\n', m_At), m_Text.size());
        } else if (Take("/*")) {
            m_At = std::min(m_Text.find("*/", m_At), m_Text.size());
            if (!Take("*/"))
                Fail(kImproperText);
        } else {
            return;
        }
    }
}

char JsonReader::Peek() const
{
    return m_At < m_Text.size() ? m_Text[m_At] : '\0';
}

// Moves past the expected text if all of it is next, and otherwise leaves m_At alone, so
// alternatives can be tried in turn. The expected text must not be empty, as its first character
// is looked at.
bool JsonReader::Take(std::string_view expected)
{
    if (Peek() != expected.front() || !m_Text.substr(m_At).starts_with(expected))
        return false;
    m_At += expected.size();
    return true;
}

void JsonReader::FailAtCharacter() const
{
    // The position tells a real end from a '\0' inside the text, which Peek cannot.
    if (m_At >= m_Text.size())
        Fail(kImproperText);
    const auto byte = static_cast<unsigned char>(Peek());
    const bool printable = byte >= ' ' && byte <= '~';
    Fail(Format("Invalid character '{0}' in input string", printable ? std::string(1, Peek()) : Format("#{0}", byte)));
}

// A character that could begin a token is a token in the wrong place; any other is simply invalid.
void JsonReader::FailAtToken() const
{
    constexpr std::string_view kTokenStarts = "{}[],:\"'-0123456789tfn";
    if (kTokenStarts.find(Peek()) == std::string_view::npos)
        FailAtCharacter();
    FailToken(m_Text.substr(m_At, 1));
}

void JsonReader::FailToken(std::string_view token) const
{
    Fail(Format("Invalid token '{0}' in input string", token));
}

void JsonReader::Fail(std::string_view message) const
{
    // The line is counted only on failure, from the line breaks before m_At, so reading keeps no
    // line number.
    throw JsonError(Format("{0} (line {1})", message, 1 + std::ranges::count(m_Text.substr(0, m_At), '\n')));
}

} // namespace engine

/*
 * Holds the parts of the run-time types that need no knowledge of the C++ type behind them: the
 * names and text forms of scalars, and the field table of records. The scalar functions rely on
 * ScalarKind and the alternatives of Scalar being in the same order. A record's names and types
 * are paired by position when it is built, and Clear later walks them beside the addresses from
 * Members.
 */
#include "engine/serial/Type.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

#include <array>
#include <stdexcept>

namespace engine::serial {
namespace {

bool ParseBool(std::string_view text)
{
    // Case and outer spaces are ignored, so " True " is true, but "1" throws.
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false")
        throw std::invalid_argument(Format("'{0}' is neither true nor false", text));
    return word == "true";
}

} // namespace

std::string_view NameOf(ScalarKind kind)
{
    // In the order of ScalarKind, whose number is the index.
    constexpr std::array<std::string_view, std::variant_size_v<Scalar>> kNames = {
        "bool", "int", "long", "float", "double", "string", "BigInt", "Decimal", "DateTime"};
    return kNames.at(static_cast<size_t>(kind));
}

std::string ScalarText(const Scalar& value)
{
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, bool>)
                return held ? "true" : "false";
            else if constexpr (std::is_same_v<T, DateTime>)
                return held.ToString();
            else
                return ToText(held);
        },
        value);
}

Scalar ParseScalar(ScalarKind kind, std::string_view text)
{
    switch (kind) {
    case ScalarKind::Bool: return ParseBool(text);
    case ScalarKind::Int: return ParseInt(text);
    case ScalarKind::Long: return ParseLong(text);
    case ScalarKind::Float: return ParseFloat(text);
    case ScalarKind::Double: return ParseDouble(text);
    case ScalarKind::BigInt: return BigInt::Parse(text);
    case ScalarKind::Decimal: return Decimal::Parse(text);
    case ScalarKind::DateTime: return DateTime::Parse(text);
    // A string is returned as it came, spaces included.
    case ScalarKind::String: break;
    }
    return std::string(text);
}

RecordType::RecordType(std::string name, std::string_view fieldNames, const std::vector<const Type& (*)()>& fieldTypes)
    : m_Name(std::move(name))
{
    const List<std::string> names = Split(fieldNames, ',');
    // The number of fields so far is the index of the next name, so there must be a name for each
    // type.
    for (const auto type : fieldTypes)
        m_Fields.push_back({std::string(Trim(names[std::ssize(m_Fields)])), type});
}

void RecordType::Clear(void* record) const
{
    const std::vector<void*> members = Members(record);
    for (size_t i = 0; i < members.size(); ++i)
        m_Fields[i].type().Clear(members[i]);
}

std::optional<size_t> RecordType::FindField(std::string_view name) const
{
    for (size_t i = 0; i < m_Fields.size(); ++i) {
        if (m_Fields[i].name == name)
            return i;
    }
    return std::nullopt;
}

} // namespace engine::serial

/*
 * Builds a tree of JSON nodes by recursive descent over the tokens of a JsonReader. Each node is
 * constructed from a token already read, and reads on only if that token opens an array or an
 * object, up to its closing token. Accessors then check the node's type and throw JsonError on a
 * mismatch.
 */
#include "engine/serial/JsonData.h"

#include "engine/core/Format.h"
#include "engine/core/List.h"

#include <unordered_map>

namespace engine {
namespace {

JsonType TypeBegunBy(JsonToken token)
{
    switch (token) {
    case JsonToken::ObjectStart: return JsonType::Object;
    case JsonToken::ArrayStart: return JsonType::Array;
    case JsonToken::Int: return JsonType::Int;
    case JsonToken::Long: return JsonType::Long;
    case JsonToken::Float: return JsonType::Float;
    case JsonToken::Double: return JsonType::Double;
    case JsonToken::String: return JsonType::String;
    case JsonToken::Boolean: return JsonType::Boolean;
    case JsonToken::BigInter: return JsonType::BigInteger;
    default: return JsonType::None;
    }
}

} // namespace

JsonData JsonData::Parse(std::string_view json)
{
    JsonReader reader(json);
    JsonData root(reader, reader.Read());
    reader.Read(); // Fails on anything after the root.
    return root;
}

JsonData::JsonData(JsonReader& reader, JsonToken token) : m_Type(TypeBegunBy(token))
{
    if (IsArray())
        ReadElements(reader);
    else if (IsObject())
        ReadMembers(reader);
    else
        m_Value = reader.Value();
}

void JsonData::ReadElements(JsonReader& reader)
{
    for (JsonToken token = reader.Read(); token != JsonToken::ArrayEnd; token = reader.Read())
        m_Children.push_back(JsonData(reader, token));
}

// A member given twice keeps its first place and its last value.
void JsonData::ReadMembers(JsonReader& reader)
{
    std::unordered_map<std::string, size_t> places;
    while (reader.Read() == JsonToken::PropertyName) {
        // Copied out, because reading the member's value moves the reader on.
        std::string name = std::get<std::string>(reader.Value());
        // The index is noted before the value is parsed; nested values fill their own node's
        // children, so it still holds afterwards. With a=1, b=2, a=3 the result is a=3 at index 0
        // and b=2 at index 1.
        const auto [place, isNew] = places.try_emplace(name, m_Children.size());
        JsonData member(reader, reader.Read());
        member.m_Name = std::move(name);
        if (isNew)
            m_Children.push_back(std::move(member));
        else
            m_Children[place->second] = std::move(member);
    }
}

const JsonData& JsonData::operator[](int index) const
{
    return At(m_Children, index);
}

const JsonData& JsonData::operator[](std::string_view name) const
{
    // A linear search by name. Array elements have empty names, so without the type check an empty
    // name would match the first of them.
    const auto member = std::ranges::find(m_Children, name, &JsonData::m_Name);
    if (!IsObject() || member == m_Children.end())
        throw JsonError(Format("The JSON value has no member '{0}'", name));
    return *member;
}

const serial::Scalar& JsonData::Value() const
{
    // These three types hold no scalar, so a null throws here too; test IsNull first where one may
    // occur.
    if (IsNull() || IsArray() || IsObject())
        throw JsonError("The JSON value is not a string, a number or a boolean");
    return m_Value;
}

} // namespace engine

#pragma once

#include "engine/serial/JsonReader.h"

namespace engine {

// None is a JSON null.
enum class JsonType { None, Object, Array, String, Int, Long, Float, Double, Boolean, BigInteger };

// A node of an untyped JSON tree. Asking a node for what it does not hold throws.
class JsonData {
public:
    // Throws JsonError.
    static JsonData Parse(std::string_view json);

    JsonType Type() const { return m_Type; }
    bool IsNull() const { return m_Type == JsonType::None; }
    bool IsArray() const { return m_Type == JsonType::Array; }
    bool IsObject() const { return m_Type == JsonType::Object; }
    bool IsString() const { return m_Type == JsonType::String; }

    // The elements of an array or the members of an object, in text order.
    int Count() const { return static_cast<int>(m_Children.size()); }
    const JsonData& operator[](int index) const;
    const JsonData& operator[](std::string_view name) const;
    auto begin() const { return m_Children.begin(); }
    auto end() const { return m_Children.end(); }
    // What its object calls this node.
    const std::string& Name() const { return m_Name; }

    // A string, number or boolean, and its plain text.
    const serial::Scalar& Value() const;
    std::string ToString() const { return serial::ScalarText(Value()); }

private:
    JsonData(JsonReader& reader, JsonToken token);
    void ReadElements(JsonReader& reader);
    void ReadMembers(JsonReader& reader);

    JsonType m_Type = JsonType::None;
    std::string m_Name;
    serial::Scalar m_Value;
    std::vector<JsonData> m_Children;
};

} // namespace engine

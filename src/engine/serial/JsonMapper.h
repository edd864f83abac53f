#pragma once

#include "engine/serial/JsonData.h"
#include "engine/serial/TypeOf.h"

// Maps JSON onto records, lists and maps by their field lists. Unknown members are dropped and missing ones keep their
// defaults. Only an Int widens to other number types, and a Long to a BigInt: a float member does not take a Double,
// nor a double member a Float. Failures throw JsonError, naming the place.
namespace engine::JsonMapper {

void Map(const JsonData& json, serial::Typed target);

template <class T>
T ToObject(std::string_view json)
{
    T value{};
    Map(JsonData::Parse(json), serial::Describe(value));
    return value;
}

inline JsonData ToObject(std::string_view json)
{
    return JsonData::Parse(json);
}

} // namespace engine::JsonMapper

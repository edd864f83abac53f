#pragma once

#include "engine/serial/TypeOf.h"

#include <compare>

// Reaches a member of a record by a dotted path of member names, map keys and list indices, such as
// "Towns.0.Shops.2.m_Stock". A bad path or an unfitting value throws std::invalid_argument.
namespace engine {

// The member's text: "null" if it is absent, and the number of elements for a list or a map.
std::string GetMember(serial::Typed root, std::string_view path);

// Sets a single value from its text, or clears a member with "null". A missing last key is added to its map.
void SetMember(serial::Typed root, std::string_view path, std::string_view text);

// Compares what GetMember gives with a text read as the same type. Null is equal to "null" and otherwise unordered.
std::partial_ordering CompareMember(serial::Typed root, std::string_view path, std::string_view text);

template <serial::detail::IsRecord Record>
std::string GetMember(const Record& root, std::string_view path)
{
    return GetMember(serial::Describe(root), path);
}

template <serial::detail::IsRecord Record>
void SetMember(Record& root, std::string_view path, std::string_view text)
{
    SetMember(serial::Describe(root), path, text);
}

template <serial::detail::IsRecord Record>
std::partial_ordering CompareMember(const Record& root, std::string_view path, std::string_view text)
{
    return CompareMember(serial::Describe(root), path, text);
}

} // namespace engine

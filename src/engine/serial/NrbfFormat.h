#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

// The codes of MS-NRBF and our own fixed names in it, shared by the writer and the reader.
namespace engine::Nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

enum class Tag : uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    BinaryArray = 7,
    PrimitiveTyped = 8,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    NullMultiple256 = 13,
    NullMultiple = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17
};

enum class BinaryType : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class Primitive : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16
};

constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;

// A string's length is stored seven bits a byte, lowest first, and this bit says that more follow.
constexpr uint8_t kLengthGoesOn = 0x80;

constexpr std::string_view kMapClass = "Map";
constexpr std::string_view kMapKeys = "Keys";
constexpr std::string_view kMapValues = "Values";

} // namespace engine::Nrbf

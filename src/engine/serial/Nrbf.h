#pragma once

#include "engine/serial/TypeOf.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

// Records as bytes, in the binary object-graph format MS-NRBF.
//
// A record is a class of its own name. A list is an object array, and a map is the class "Map" with the object arrays
// "Keys" and "Values". An observable or a nullable is its value or null, and a BigInt is its decimal text. The graph
// is stored as a tree: a record that two pointers share comes back as two.
namespace engine::Nrbf {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<uint8_t> Write(serial::Typed root);

// The bytes are not trusted: anything malformed, or of another type than the root's, throws Error and leaves the root
// half filled. Members that the record does not know are skipped, and named in the answer as "Class.Member"; those
// that the bytes lack are cleared.
std::vector<std::string> Read(std::span<const uint8_t> bytes, serial::Typed root);

template <serial::detail::IsRecord Record>
std::vector<uint8_t> Write(const Record& root)
{
    return Write(serial::Describe(root));
}

template <class Record>
std::unique_ptr<Record> Read(std::span<const uint8_t> bytes)
{
    auto root = std::make_unique<Record>();
    Read(bytes, serial::Describe(*root));
    return root;
}

} // namespace engine::Nrbf

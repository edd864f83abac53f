#pragma once

#include "engine/serial/NrbfFormat.h"
#include "engine/serial/Type.h"

#include <map>
#include <span>
#include <variant>

namespace engine::Nrbf {

// The objects of an MS-NRBF stream, checked for form but not yet given any type of ours.
struct Graph {
    // A value in a member or an array: null, an object's id, or a primitive.
    struct Reference {
        int32_t id;
    };
    using Slot = std::variant<std::monostate, Reference, serial::Scalar>;

    struct Class {
        std::string name;
        std::vector<std::string> memberNames;
        std::vector<std::optional<Primitive>> memberPrimitives;
    };

    // An instance if it has a class, else a string if it has a text, else an array.
    struct Object {
        const Class* ofClass = nullptr;
        std::optional<std::string> text;
        std::vector<Slot> slots;
    };

    // Throws Error. Afterwards the root and every reference lead to an object.
    static Graph Parse(std::span<const uint8_t> bytes);

    int32_t rootId = 0;
    std::map<int32_t, Class> classes;
    std::map<int32_t, Object> objects;
};

// No honest graph nests deeper. Held to both while parsing and while following references.
constexpr int kMaxDepth = 64;

} // namespace engine::Nrbf

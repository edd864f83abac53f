#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Decimal.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Run-time descriptions of the types that field lists are made of. Each format is written once against these, and
// reaches a value through its address and its Type. TypeOf.h makes them.
namespace engine::serial {

// A single value. ScalarKind numbers the alternatives.
using Scalar = std::variant<bool, int, int64_t, float, double, std::string, BigInt, Decimal, DateTime>;
enum class ScalarKind { Bool, Int, Long, Float, Double, String, BigInt, Decimal, DateTime };

inline ScalarKind KindOf(const Scalar& value)
{
    return static_cast<ScalarKind>(value.index());
}
std::string_view NameOf(ScalarKind kind);

// A scalar as plain text, and back. ParseScalar throws std::invalid_argument.
std::string ScalarText(const Scalar& value);
Scalar ParseScalar(ScalarKind kind, std::string_view text);

class Type {
public:
    virtual ~Type() = default;

    virtual std::string Name() const = 0;
    // Makes the value absent, null, empty or zero.
    virtual void Clear(void* value) const = 0;

    template <class Shape>
    const Shape* As() const
    {
        return dynamic_cast<const Shape*>(this);
    }
};

// A plain value, an enum (as its number) or an observable value.
class ScalarType : public Type {
public:
    std::string Name() const override { return std::string(NameOf(Kind())); }

    virtual ScalarKind Kind() const = 0;
    virtual bool CanBeAbsent() const = 0;
    virtual std::optional<Scalar> Get(void* value) const = 0;
    // The scalar must be of this type's kind.
    virtual void Set(void* value, Scalar scalar) const = 0;
};

class NullableType : public Type {
public:
    std::string Name() const override { return Element().Name(); }

    virtual const Type& Element() const = 0;
    virtual void* Target(void* value) const = 0;
    // Replaces the target with a new default one.
    virtual void* Create(void* value) const = 0;
};

class ListType : public Type {
public:
    std::string Name() const override { return "list of " + Element().Name(); }

    virtual const Type& Element() const = 0;
    virtual std::vector<void*> Elements(void* list) const = 0;
    virtual void* Append(void* list) const = 0;
};

class MapType : public Type {
public:
    struct Entry {
        Scalar key;
        void* value;
    };

    std::string Name() const override { return "map of " + Element().Name(); }

    virtual ScalarKind KeyKind() const = 0;
    virtual const Type& Element() const = 0;
    virtual std::vector<Entry> Entries(void* map) const = 0;
    // Adds a default value, or gives null if the key is taken.
    virtual void* Add(void* map, Scalar key) const = 0;
};

class RecordType : public Type {
public:
    struct Field {
        std::string name;
        // Looked up late, so that a record may hold records of its own type.
        const Type& (*type)();
    };

    std::string Name() const override { return m_Name; }
    void Clear(void* record) const override;

    const std::vector<Field>& Fields() const { return m_Fields; }
    std::optional<size_t> FindField(std::string_view name) const;
    // The members' addresses, in the order of Fields.
    virtual std::vector<void*> Members(void* record) const = 0;

protected:
    RecordType(std::string name, std::string_view fieldNames, const std::vector<const Type& (*)()>& fieldTypes);

private:
    std::string m_Name;
    std::vector<Field> m_Fields;
};

// A value together with its type.
struct Typed {
    void* address;
    const Type& type;
};

} // namespace engine::serial

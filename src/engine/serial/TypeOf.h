/*
 * Builds the Type for a C++ type at compile time and keeps one of each for the whole run. TypeOf
 * holds the instance, MakeType chooses its class by what T can do, and that class turns the
 * untyped address back into a T to read or change it. Nullables, lists, maps and records ask
 * TypeOf for the types they hold when these are needed, so a type may contain itself.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/serial/Type.h"

#include <memory>
#include <type_traits>

// Makes the run-time description of anything that a field list may hold. Keep it out of widely included headers.
namespace engine::serial {

// Declared ahead because the classes below call it before its definition.
template <class T>
const Type& TypeOf();

// Formats only read through the address of a const value.
template <class T>
Typed Describe(const T& value)
{
    // The result holds an address and no copy, so the value must outlive it.
    return {const_cast<T*>(&value), TypeOf<T>()};
}

namespace detail {

template <class T>
concept IsRecord = requires
{
    T::kFieldNames;
};
template <class T>
concept IsObservable = requires(T value)
{
    value.MarkAbsent();
};
template <class T>
concept IsNullable = requires(T value)
{
    value.reset();
};
template <class T>
concept IsMap = requires
{
    typename T::mapped_type;
};
// A std::string has no emplace_back, so it is not taken for a list and ends as a plain value.
template <class T>
concept IsList = requires(T value)
{
    value.emplace_back();
};

// The alternative of Scalar that stands for a plain type.
template <class T>
using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;

template <class T>
Scalar ToScalar(const T& value)
{
    // Naming the alternative rules out conversions between the number types. An enum is stored as
    // an int.
    return Scalar(std::in_place_type<Stored<T>>, static_cast<Stored<T>>(value));
}

template <class T>
T FromScalar(Scalar scalar)
{
    // Throws std::bad_variant_access if the scalar is of another kind, so callers check the kind
    // first.
    return static_cast<T>(std::get<Stored<T>>(std::move(scalar)));
}

// Nothing checks the address: it must point to a T, the same one that the Type was made for.
template <class T>
T& Cast(void* address)
{
    return *static_cast<T*>(address);
}

template <class T>
class PlainTypeOf : public ScalarType {
    void Clear(void* value) const override { Cast<T>(value) = T{}; }
    ScalarKind Kind() const override { return KindOf(ToScalar(T{})); }
    bool CanBeAbsent() const override { return false; }
    std::optional<Scalar> Get(void* value) const override { return ToScalar(Cast<T>(value)); }
    void Set(void* value, Scalar scalar) const override { Cast<T>(value) = FromScalar<T>(std::move(scalar)); }
};

template <class T>
class ObservableTypeOf : public ScalarType {
    using Plain = typename T::ValueType;

    void Clear(void* value) const override { Cast<T>(value) = T::Absent(); }
    ScalarKind Kind() const override { return KindOf(ToScalar(Plain{})); }
    bool CanBeAbsent() const override { return true; }
    // Nothing is returned for an absent value, which lets a format write null instead of a made-up
    // number.
    std::optional<Scalar> Get(void* value) const override
    {
        if (Cast<T>(value).IsAbsent())
            return std::nullopt;
        return ToScalar(Cast<T>(value).Get());
    }
    void Set(void* value, Scalar scalar) const override { Cast<T>(value).Set(FromScalar<Plain>(std::move(scalar))); }
};

template <class T>
class NullableTypeOf : public NullableType {
    using Pointee = std::remove_reference_t<decltype(*std::declval<T&>())>;

    void Clear(void* value) const override { Cast<T>(value).reset(); }
    const Type& Element() const override { return TypeOf<Pointee>(); }
    void* Target(void* value) const override { return Cast<T>(value) ? &*Cast<T>(value) : nullptr; }
    void* Create(void* value) const override
    {
        // A smart pointer has an element_type and a std::optional does not. Either way the old
        // target is destroyed, so addresses taken from it no longer hold.
        if constexpr (requires { typename T::element_type; })
            Cast<T>(value) = std::make_unique<Pointee>();
        else
            Cast<T>(value).emplace();
        return Target(value);
    }
};

template <class T>
class ListTypeOf : public ListType {
    void Clear(void* list) const override { Cast<T>(list).clear(); }
    const Type& Element() const override { return TypeOf<typename T::value_type>(); }
    // The address is good until the list next changes, as a vector may move its elements when it
    // grows.
    void* Append(void* list) const override { return &Cast<T>(list).emplace_back(); }
    std::vector<void*> Elements(void* list) const override
    {
        std::vector<void*> elements;
        for (auto& element : Cast<T>(list))
            elements.push_back(&element);
        return elements;
    }
};

template <class T>
class MapTypeOf : public MapType {
    using Key = typename T::key_type;

    void Clear(void* map) const override { Cast<T>(map) = T(); }
    ScalarKind KeyKind() const override { return KindOf(ToScalar(Key{})); }
    const Type& Element() const override { return TypeOf<typename T::mapped_type>(); }
    // Keys are copied, but values are given by address, so the map must not change while the
    // entries are in use.
    std::vector<Entry> Entries(void* map) const override
    {
        std::vector<Entry> entries;
        for (auto& [key, value] : Cast<T>(map))
            entries.push_back({ToScalar(key), &value});
        return entries;
    }
    void* Add(void* address, Scalar scalar) const override
    {
        T& map = Cast<T>(address);
        const Key key = FromScalar<Key>(std::move(scalar));
        // Serves maps with Contains and Add as well as those in the style of std::map. A key that
        // is present gives null and its value stays as it was.
        if constexpr (requires { map.Contains(key); })
            return map.Contains(key) ? nullptr : &map.Add(key);
        else
            return map.contains(key) ? nullptr : &map[key];
    }
};

template <class... Members>
struct FieldTypes {
    // Gives the functions without calling them. Calling them here would make a record that holds a
    // list of itself ask for its own type while that is still being built.
    static std::vector<const Type& (*)()> Get() { return {&TypeOf<Members>...}; }
};

// Used for its return type alone: RecordTypeOf passes it to VisitFields inside decltype, which
// yields the member types without an object.
struct CollectTypes {
    template <class... Members>
    FieldTypes<Members...> operator()(Members&...) const
    {
        return {};
    }
};

template <class T>
class RecordTypeOf : public RecordType {
public:
    RecordTypeOf() : RecordType(T::kRecordName, T::kFieldNames, Types::Get()) {}

private:
    using Types = decltype(std::declval<T&>().VisitFields(CollectTypes()));

    std::vector<void*> Members(void* record) const override
    {
        // VisitFields must visit the members in the order of kFieldNames, because names, types and
        // addresses are matched by position.
        return Cast<T>(record).VisitFields([](auto&... members) { return std::vector<void*>{&members...}; });
    }
};

// The first test that fits wins, so a record that happens to have a reset method is still a
// record.
template <class T>
auto MakeType()
{
    if constexpr (IsRecord<T>)
        return RecordTypeOf<T>();
    else if constexpr (IsObservable<T>)
        return ObservableTypeOf<T>();
    else if constexpr (IsNullable<T>)
        return NullableTypeOf<T>();
    else if constexpr (IsMap<T>)
        return MapTypeOf<T>();
    else if constexpr (IsList<T>)
        return ListTypeOf<T>();
    else
        return PlainTypeOf<T>();
}

} // namespace detail

template <class T>
const Type& TypeOf()
{
    // Made at the first call and kept, so a type has one address, by which the NRBF writer
    // recognises a class it has already written.
    static const auto type = detail::MakeType<T>();
    return type;
}

} // namespace engine::serial

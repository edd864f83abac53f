#pragma once

#include "engine/core/List.h"

#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

namespace engine {

// A map that is walked in insertion order: for (auto& [key, value] : map). A value keeps its address until it is
// removed, and adding or removing other entries does not disturb a walk.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { AddAll(entries); }
    OrderedMap(const OrderedMap& other) { AddAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    // Looking up. At throws for a missing key, and Find gives null.
    Value& At(const Key& key) { return Required(key); }
    const Value& At(const Key& key) const { return Required(key); }
    Value* Find(const Key& key) { return Lookup(key); }
    const Value* Find(const Key& key) const { return Lookup(key); }
    bool Contains(const Key& key) const { return m_Index.contains(key); }
    int Count() const { return static_cast<int>(m_Entries.size()); }
    bool Empty() const { return m_Entries.empty(); }

    // Makes a value in place from the arguments. Throws if the key is taken.
    template <class... Args>
    Value& Add(const Key& key, Args&&... args)
    {
        if (Contains(key))
            throw std::invalid_argument("the map already has the key " + Describe(key));
        const auto entry = m_Entries.emplace(m_Entries.end(), std::piecewise_construct, std::forward_as_tuple(key),
                                             std::forward_as_tuple(std::forward<Args>(args)...));
        m_Index.emplace(key, entry);
        return entry->second;
    }

    // The key's value, made from the arguments if it is missing.
    template <class... Args>
    Value& GetOrAdd(const Key& key, Args&&... args)
    {
        Value* value = Find(key);
        return value ? *value : Add(key, std::forward<Args>(args)...);
    }

    // Adds, or assigns in the entry's old place.
    Value& Set(const Key& key, Value value)
    {
        Value* old = Find(key);
        return old ? (*old = std::move(value)) : Add(key, std::move(value));
    }

    bool Remove(const Key& key)
    {
        const auto indexed = m_Index.extract(key);
        if (indexed)
            m_Entries.erase(indexed.mapped());
        return !indexed.empty();
    }
    void Clear()
    {
        m_Index.clear();
        m_Entries.clear();
    }

    // Walking. Keys is a copy, for walks that remove entries or go by position.
    List<Key> Keys() const
    {
        List<Key> keys;
        for (const auto& entry : m_Entries)
            keys.push_back(entry.first);
        return keys;
    }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }
    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }

private:
    template <class Entries>
    void AddAll(const Entries& entries)
    {
        for (const auto& [key, value] : entries)
            Add(key, value);
    }
    Value* Lookup(const Key& key) const
    {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? nullptr : &found->second->second;
    }
    Value& Required(const Key& key) const
    {
        if (Value* value = Lookup(key))
            return *value;
        throw std::out_of_range("the map lacks the key " + Describe(key));
    }
    static std::string Describe(const Key& key)
    {
        if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>)
            return std::to_string(static_cast<long long>(key));
        else if constexpr (std::is_convertible_v<Key, std::string>)
            return key;
        else
            return "given";
    }

    std::list<value_type> m_Entries;
    std::map<Key, typename std::list<value_type>::iterator> m_Index;
};

} // namespace engine

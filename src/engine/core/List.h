#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

[[noreturn]] void ThrowBadIndex(int64_t index, size_t count);

// The element at an index of any array-like container. A bad index throws std::out_of_range.
template <class Container>
decltype(auto) At(Container&& items, int64_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= std::size(items))
        ThrowBadIndex(index, std::size(items));
    return items[static_cast<size_t>(index)];
}

// std::vector<bool> has no real elements to refer to.
template <class T>
using ListStorage = std::conditional_t<std::is_same_v<T, bool>, std::deque<T>, std::vector<T>>;

// A std::vector that is indexed by int and throws on a bad index, as game rules expect.
template <class T>
class List : public ListStorage<T> {
    using Storage = ListStorage<T>;

public:
    using Storage::Storage;
    List() = default;
    List(Storage items) : Storage(std::move(items)) {}

    // Checked access.
    T& operator[](int64_t index) { return At(static_cast<Storage&>(*this), index); }
    const T& operator[](int64_t index) const { return At(static_cast<const Storage&>(*this), index); }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[Count() - 1]; }
    const T& back() const { return (*this)[Count() - 1]; }

    // Searching. IndexOf gives -1 for a value that is not there.
    int Count() const { return static_cast<int>(this->size()); }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    int IndexOf(const T& value) const
    {
        const auto found = std::find(this->begin(), this->end(), value);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }

    // Changing. Remove takes out the first equal element and says whether there was one.
    T& Add(T value) { return this->emplace_back(std::move(value)); }
    void Insert(int index, T value)
    {
        if (index < 0 || index > Count())
            ThrowBadIndex(index, this->size());
        this->insert(this->begin() + index, std::move(value));
    }
    void RemoveAt(int index)
    {
        if (index < 0 || index >= Count())
            ThrowBadIndex(index, this->size());
        this->erase(this->begin() + index);
    }
    bool Remove(const T& value)
    {
        const int index = IndexOf(value);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }
    void pop_back() { RemoveAt(Count() - 1); }
};

} // namespace engine

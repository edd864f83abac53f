#pragma once

#include "engine/core/Numbers.h"
#include "engine/reactive/Signal.h"

#include <type_traits>

namespace engine {

// A value that tells its subscribers of every change. It reads and assigns like the value itself:
//
//     player.Level += 1;
//     if (player.Level >= limit) ...
//
// Adding to a whole number, or counting it up or down, stops at its type's limits, where a tally read from a save may
// already stand. Copies take the value and leave the subscribers behind.
template <class T>
class Observable {
public:
    using ValueType = T;

    Observable() = default;
    Observable(T value) : m_Value(std::move(value)) {}
    Observable(const Observable& other) : m_Value(other.m_Value), m_Absent(other.m_Absent) {}
    Observable(Observable&&) noexcept = default;

    // Reading and writing. An equal value is silent.
    const T& Get() const { return m_Value; }
    operator const T&() const { return m_Value; }
    void Set(T value)
    {
        m_Absent = false;
        if (value == m_Value)
            return;
        m_Value = value;
        m_Changed.Emit(value);
    }

    Observable& operator=(T value)
    {
        Set(std::move(value));
        return *this;
    }
    Observable& operator=(const Observable& other)
    {
        const bool absent = other.m_Absent;
        Set(other.m_Value);
        m_Absent = absent;
        return *this;
    }
    Observable& operator+=(const T& amount)
    {
        if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
            return *this = SaturatingAdd(m_Value, amount);
        else
            return *this = m_Value + amount;
    }
    Observable& operator-=(const T& amount)
    {
        if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
            return *this = SaturatingSub(m_Value, amount);
        else
            return *this = m_Value - amount;
    }
    Observable& operator++() { return *this += 1; }
    Observable& operator--() { return *this -= 1; }

    // A saved value is absent when its file lacks it, until it is first set. It reads as its default meanwhile.
    static Observable Absent()
    {
        Observable absent;
        absent.MarkAbsent();
        return absent;
    }
    bool IsAbsent() const { return m_Absent; }
    void MarkAbsent() { m_Absent = true; }

    // Delivers the current value at once, then each change. Components use Watch, which ends it with their object.
    template <class Listener>
    [[nodiscard]] Subscription Subscribe(Listener listener) const
    {
        return m_Changed.SubscribeAndCall(std::move(listener), T(m_Value));
    }

    // The changes alone, without the current value.
    Signal<T>& Changed() const { return m_Changed; }

private:
    T m_Value{};
    bool m_Absent = false;
    mutable Signal<T> m_Changed;
};

} // namespace engine

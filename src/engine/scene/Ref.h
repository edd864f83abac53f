#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {
namespace detail {

// One counter a slot; it moves on when the slot's occupant dies. Slot 0 is never occupied.
extern const uint32_t* generations;

[[noreturn]] void ThrowAbsent(const std::type_info& pointerType);

} // namespace detail

// Tells whether a tracked thing still exists. Cheap to copy and to test, and safe for ever.
struct Life {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return detail::generations[slot] == generation; }
};

// The base of everything that a Ref can point to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Life GetLife() const { return m_Life; }

protected:
    Tracked();
    ~Tracked() { Expire(); }

    // Makes every Ref to this absent.
    void Expire();

private:
    Life m_Life;
};

// A weak handle to a scene object or a component. It tests as absent once its target is destroyed, and using it then
// throws. T may be an incomplete type wherever the handle is only declared or copied.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target), m_Life(target ? target->GetLife() : Life{}) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    explicit operator bool() const { return m_Life.IsAlive(); }

    // The target, or null when it is absent.
    T* Get() const { return m_Life.IsAlive() ? m_Target : nullptr; }

    T& operator*() const
    {
        if (!m_Life.IsAlive())
            detail::ThrowAbsent(typeid(T*));
        return *m_Target;
    }
    T* operator->() const { return &**this; }

    // The same target as a derived class; absent if it is of another.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* m_Target = nullptr;
    Life m_Life;
};

} // namespace engine

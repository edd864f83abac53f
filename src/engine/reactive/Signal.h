#pragma once

#include "engine/reactive/Subscription.h"

#include <functional>
#include <type_traits>

namespace engine {

// A callback without arguments. It may be empty.
using Action = std::function<void()>;

namespace detail {

// The part of a signal that does not depend on its arguments.
class Listeners {
public:
    using Visit = void (*)(Link& listener, void* context);

    Listeners() = default;
    Listeners(Listeners&& other) noexcept = default;
    Listeners& operator=(Listeners&&) = delete;
    ~Listeners();

    Subscription Add(std::shared_ptr<Link> listener);
    void ForEach(Visit visit, void* context) const;
    void EndAll();

    // Calls one listener, catching what it throws.
    static void Call(Link& listener, Visit visit, void* context);

private:
    struct State;
    std::shared_ptr<State> m_State;
};

} // namespace detail

// A stream of events. Listeners run in the order they subscribed, and may subscribe, unsubscribe, emit or destroy the
// signal meanwhile; one added during an event hears only the next.
template <class... Args>
class Signal {
public:
    // The listener takes the event's arguments or none. Components use Listen, which ends it with their object.
    template <class Listener>
    [[nodiscard]] Subscription Subscribe(Listener listener)
    {
        return m_Listeners.Add(MakeSlot(std::move(listener)));
    }

    // Subscribes, and lets only this listener hear the given event at once.
    template <class Listener>
    [[nodiscard]] Subscription SubscribeAndCall(Listener listener, const Args&... args)
    {
        const auto slot = MakeSlot(std::move(listener));
        Subscription subscription = m_Listeners.Add(slot);
        auto call = [&](Link& link) { static_cast<Slot&>(link).listener(args...); };
        detail::Listeners::Call(*slot, Invoke<decltype(call)>, &call);
        return subscription;
    }

    void Emit(const Args&... args) const
    {
        auto call = [&](Link& link) { static_cast<Slot&>(link).listener(args...); };
        m_Listeners.ForEach(Invoke<decltype(call)>, &call);
    }

    void RemoveAllListeners() { m_Listeners.EndAll(); }

private:
    struct Slot : Link {
        std::function<void(const Args&...)> listener;
    };

    template <class Call>
    static void Invoke(Link& link, void* call)
    {
        (*static_cast<Call*>(call))(link);
    }

    template <class Listener>
    static std::shared_ptr<Slot> MakeSlot(Listener listener)
    {
        auto slot = std::make_shared<Slot>();
        if constexpr (std::is_invocable_v<Listener&, const Args&...>)
            slot->listener = std::move(listener);
        else
            slot->listener = [listener = std::move(listener)](const Args&...) mutable { listener(); };
        return slot;
    }

    detail::Listeners m_Listeners;
};

} // namespace engine

#pragma once

#include "engine/reactive/Signal.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

namespace detail {
struct Task;
}

// Work that is spread over frames, written as a coroutine and run by Component::Start:
//
//     Routine AdWarning::HideLater()
//     {
//         co_await Seconds(2);
//         SetActive(false);
//     }
//
// A routine can await Seconds, NextFrame, EndOfFrame, Until and other routines. Write it as a function that takes its
// arguments by value, never as a capturing lambda: references and captures die at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::Task* task = nullptr;
        Handle caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Runs the first step now and the rest as their waits end, until the bag is cleared.
    Subscription Run(Subscriptions& owner) &&;

    // Awaiting a routine runs it to its end.
    bool await_ready() const { return false; }
    void await_suspend(Handle caller);
    void await_resume() const;

private:
    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

// What a routine waits for. Only EndOfFrame can end in the frame it starts in.
class [[nodiscard]] Wait {
public:
    Wait(float seconds, bool endOfFrame, std::function<bool()> condition = {});

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

private:
    float m_Seconds;
    bool m_EndOfFrame;
    std::function<bool()> m_Condition;
};

Wait Seconds(float seconds);
Wait NextFrame();
Wait EndOfFrame();

// Tests the condition once a frame, from the next frame on.
template <class Condition>
Wait Until(Condition condition)
{
    // g++ 12 destroys a lambda that is written inside a co_await twice.
    static_assert(std::is_trivially_copyable_v<Condition>,
                  "capture by reference: the routine's locals outlive the wait");
    return Wait(0, false, condition);
}

namespace detail {
void ResumeRoutines(bool endOfFrame);
}

} // namespace engine

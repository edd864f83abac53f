#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace engine {

// States and the events that lead from one to another. Both are enumerations.
template <class State, class Event>
class StateMachine {
public:
    using Handler = std::function<void()>;

    // Setting up. A transition joins states that have been added, and starting runs no handler.
    void AddStates(std::initializer_list<State> states) { m_States.insert(m_States.end(), states); }
    void AddTransition(State from, Event event, State to, Handler handler = {})
    {
        m_Transitions.push_back({Known(from), event, Known(to), std::move(handler)});
    }
    void Start(State state) { m_Current = Known(state); }

    // Forgets the states and transitions, so that every event is ignored. A handler may call it.
    void Clear()
    {
        m_States.clear();
        m_Transitions.clear();
    }
    bool IsEmpty() const { return m_States.empty(); }

    State Current() const { return m_Current; }

    // Runs the transition's handler, which still sees the old state, and then changes state.
    // An event without a transition from the current state is ignored.
    void Fire(Event event)
    {
        const auto found = std::ranges::find_if(m_Transitions, [&](const Transition& transition) {
            return transition.from == m_Current && transition.event == event;
        });
        if (found == m_Transitions.end())
            return;
        const Transition transition = *found;
        if (transition.handler)
            transition.handler();
        m_Current = transition.to;
    }

private:
    struct Transition {
        State from;
        Event event;
        State to;
        Handler handler;
    };

    State Known(State state) const
    {
        if (std::ranges::find(m_States, state) == m_States.end())
            throw std::invalid_argument("the state machine has no such state");
        return state;
    }

    std::vector<State> m_States;
    std::vector<Transition> m_Transitions;
    State m_Current{};
};

} // namespace engine

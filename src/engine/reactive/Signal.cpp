/*
 * Keeps a signal's listeners as links that are flagged when they end and erased later. Erasing
 * waits until no ForEach is running, since a listener may end others, or emit again, in the middle
 * of one.
 */
#include "engine/reactive/Signal.h"

#include "engine/core/Log.h"

namespace engine::detail {

struct Listeners::State {
    std::vector<std::shared_ptr<Link>> links;
    int walks = 0;

    void DropEnded()
    {
        if (walks == 0)
            std::erase_if(links, [](const auto& link) { return link->ended; });
    }
};

Listeners::~Listeners()
{
    EndAll();
}

Subscription Listeners::Add(std::shared_ptr<Link> listener)
{
    if (!m_State)
        m_State = std::make_shared<State>();
    // Sweeps before the list would grow, so that ended links make room even in a signal that never
    // emits.
    if (m_State->links.size() == m_State->links.capacity())
        m_State->DropEnded();
    return Subscription(m_State->links.emplace_back(std::move(listener)));
}

void Listeners::ForEach(Visit visit, void* context) const
{
    // The copy keeps the list alive should a listener destroy the signal.
    const std::shared_ptr<State> state = m_State;
    if (!state)
        return;
    bool anyEnded = false;
    ++state->walks;
    // Goes by index up to the starting count, since a listener may add others and so move the
    // vector's storage.
    for (size_t i = 0, count = state->links.size(); i < count; ++i) {
        Link& link = *state->links[i];
        if (!link.ended)
            Call(link, visit, context);
        anyEnded |= link.ended;
    }
    --state->walks;
    if (anyEnded)
        state->DropEnded();
}

void Listeners::EndAll()
{
    if (m_State)
        for (const auto& link : m_State->links)
            link->ended = true;
}

void Listeners::Call(Link& listener, Visit visit, void* context)
{
    Log::Catching("a listener", [&] { visit(listener, context); });
}

} // namespace engine::detail

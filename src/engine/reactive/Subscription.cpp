#include "engine/reactive/Subscription.h"

namespace engine {

bool Subscription::IsActive() const
{
    const auto link = m_Link.lock();
    return link && !link->ended;
}

void Subscription::End() const
{
    if (const auto link = m_Link.lock())
        link->ended = true;
}

Subscription Subscription::AddTo(Subscriptions& bag) const
{
    bag.Add(*this);
    return *this;
}

void Subscriptions::Add(Subscription subscription)
{
    // A run-long owner must not collect every short-lived subscription that it ever made.
    if (m_Items.size() == m_Items.capacity())
        std::erase_if(m_Items, [](const Subscription& item) { return !item.IsActive(); });
    m_Items.push_back(std::move(subscription));
}

void Subscriptions::Clear()
{
    for (const Subscription& item : m_Items)
        item.End();
    m_Items.clear();
}

} // namespace engine

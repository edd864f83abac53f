#pragma once

#include <memory>
#include <vector>

namespace engine {

// Something that goes on until it is ended: a listener, a routine, a repeating call. Its source owns it.
struct Link {
    virtual ~Link() = default;
    bool ended = false;
};

class Subscriptions;

// A handle that can end a listener, a routine or a repeating call. Dropping the handle ends nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Link> link) : m_Link(std::move(link)) {}

    bool IsActive() const;
    void End() const;

    // Also ends it when the bag is cleared. It may be in several bags.
    Subscription AddTo(Subscriptions& bag) const;

private:
    std::weak_ptr<Link> m_Link;
};

// A bag of subscriptions, all ended when it is cleared or destroyed.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    void Add(Subscription subscription);
    void Clear();

private:
    std::vector<Subscription> m_Items;
};

} // namespace engine

/*
 * Runs actions on a limited number of detached threads and carries work back to the main thread
 * through two locked queues. Any thread may add to them; OnUpdate empties the immediate queue
 * first and then takes what is due from the delayed one. The queues are globals, so work added
 * before the component exists waits for its first update.
 */
#include "foundation/device/ThreadHelp.h"

#include "engine/core/Log.h"
#include "foundation/Singleton.h"

#include <list>
#include <mutex>
#include <thread>

namespace Pelcro {
namespace {

constexpr std::chrono::milliseconds kSlotPoll{100};

struct NoDelayedQueueItem {
    ThreadHelp::Work action;
    std::any param;
};

struct DelayedQueueItem : NoDelayedQueueItem {
    double time = 0;
};

template <class Item>
class Queue {
public:
    void Add(Item item)
    {
        const std::lock_guard lock(m_Mutex);
        m_Items.push_back(std::move(item));
    }

    // The lock is released first, so an action may queue another.
    template <class IsDue>
    void RunDue(IsDue isDue)
    {
        // Due items keep their order. One added to this queue while they run waits for the next
        // call.
        std::list<Item> due;
        {
            const std::lock_guard lock(m_Mutex);
            // The iterator moves on before the splice, since the spliced node belongs to the other
            // list afterwards.
            for (auto item = m_Items.begin(); item != m_Items.end();)
                if (const auto current = item++; isDue(*current))
                    due.splice(due.end(), m_Items, current);
        }
        for (const Item& item : due)
            Log::Catching("ThreadHelp", [&] { item.action(item.param); });
    }

private:
    std::mutex m_Mutex;
    std::list<Item> m_Items;
};

// Never destroyed, since a worker may outlast the program's end.
auto& _actions = *new Queue<NoDelayedQueueItem>;
auto& _delayed = *new Queue<DelayedQueueItem>;

// Read during static initialization, so that has to happen on the main thread.
const std::thread::id kMainThread = std::this_thread::get_id();
// The world's clock as other threads may read it.
std::atomic<double> frameTime = 0;

bool IsMainThread()
{
    return std::this_thread::get_id() == kMainThread;
}

} // namespace

Ref<ThreadHelp> ThreadHelp::Instance()
{
    Initialize();
    return _current;
}

void ThreadHelp::Initialize()
{
    // The thread is tested first, so a worker's call leaves the flag alone and the main thread can
    // still make the dispatcher.
    if (IsMainThread() && !initialized.exchange(true))
        Singletons::Create("ThreadHelp", _current);
}

void ThreadHelp::OnCreate()
{
    _current = this;
    initialized = true;
    frameTime = World::Time();
}

void ThreadHelp::OnDisable()
{
    // An instance that is no longer the current one must not clear its successor.
    if (_current.Get() != this)
        return;
    _current = nullptr;
    initialized = false;
}

void ThreadHelp::QueueOnMainThread(Work taction, std::any tparam, float time)
{
    Initialize();
    NoDelayedQueueItem item{std::move(taction), std::move(tparam)};
    // A delay becomes a due time: 2 seconds queued at 10 is due at 12. Workers count from the time
    // published by the last update.
    if (time == 0)
        _actions.Add(std::move(item));
    else
        _delayed.Add({std::move(item), (IsMainThread() ? World::Time() : frameTime.load()) + time});
}

void ThreadHelp::RunAsync(Action a)
{
    Initialize();
    // The exchange takes a slot only if the count is still the one just read. If two threads both
    // see 7, one makes it 8; the other fails, gets 8 back and sleeps.
    for (int busy = numThreads; busy >= maxThreads || !numThreads.compare_exchange_strong(busy, busy + 1);
         busy = numThreads)
        if (busy >= maxThreads)
            std::this_thread::sleep_for(kSlotPoll);

    std::thread([a = std::move(a)] {
        try {
            a();
        } catch (...) {
            // Nobody waits for the outcome, and the log belongs to the main thread.
        }
        // Outside the try block, so an action that throws still gives its slot back.
        --numThreads;
    }).detach();
}

void ThreadHelp::OnUpdate()
{
    frameTime = World::Time();
    _actions.RunDue([](const NoDelayedQueueItem&) { return true; });
    _delayed.RunDue([](const DelayedQueueItem& item) { return World::HasReached(item.time); });
}

} // namespace Pelcro

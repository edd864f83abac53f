/*
 * Spreads numbered jobs over threads that each draw the next index from a shared atomic counter,
 * so while one is held up by a slow job the others go on with the rest. RunTogether starts its
 * threads for a single call and waits for them; Crew keeps its threads asleep and wakes them for
 * each round. In both the calling thread works too, so the jobs get done even if no other thread
 * could be started.
 */
#include "engine/core/Together.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

std::size_t ThreadsTogether(std::size_t count, std::size_t mostThreads)
{
    // Asked once: the library reads it from the system each time, which once took 12 ms of a panel's first frame.
    static const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1u);
    return std::min({cores, mostThreads, count});
}

void RunTogether(std::size_t count, std::size_t mostThreads,
                 const std::function<void(std::size_t i, std::size_t thread)>& job,
                 const std::function<void()>& leaving)
{
    std::atomic<std::size_t> next = 0;
    const auto work = [&](std::size_t thread) noexcept {
        for (std::size_t i = next++; i < count; i = next++)
            job(i, thread);
    };
    const std::size_t threads = ThreadsTogether(count, mostThreads);
    std::vector<std::future<void>> others;
    try {
        // Numbers start at 1, as 0 is the calling thread: for 4 threads this starts 1, 2 and 3.
        while (others.size() + 1 < threads) {
            others.push_back(std::async(std::launch::async, [&work, &leaving, thread = others.size() + 1] {
                work(thread);
                if (leaving)
                    leaving();
            }));
        }
    } catch (const std::system_error&) {
        // Fewer threads will do.
    }
    work(0);
    for (std::future<void>& other : others)
        other.get();
}

Crew::Crew(std::size_t mostThreads)
{
    // Without the floor of 1, a crew of 0 threads would wrap round to a huge number here.
    const std::size_t others = std::max<std::size_t>(ThreadsTogether(mostThreads, mostThreads), 1) - 1;
    m_Threads.reserve(others);
    try {
        while (m_Threads.size() < others)
            m_Threads.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
        // Fewer threads will do.
    }
}

Crew::~Crew()
{
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsLeaving = true;
    }
    m_RoundBegun.notify_all();
    for (std::thread& thread : m_Threads)
        thread.join();
}

void Crew::Run(std::size_t count, const std::function<void(std::size_t i)>& job)
{
    if (m_Threads.empty() || count < 2) {
        for (std::size_t i = 0; i < count; ++i)
            job(i);
        return;
    }
    {
        const std::scoped_lock lock(m_Mutex);
        m_Job = &job;
        m_Count = count;
        m_Next = 0;
        // Counts the whole crew, even threads that will find no job left, so that none still reads
        // m_Job or m_Count when Run returns.
        m_Working = m_Threads.size();
        ++m_Round;
    }
    m_RoundBegun.notify_all();
    TakeJobs();
    std::unique_lock lock(m_Mutex);
    m_RoundOver.wait(lock, [this] { return m_Working == 0; });
}

void Crew::Work()
{
    std::size_t roundsSeen = 0;
    std::unique_lock lock(m_Mutex);
    while (true) {
        // Comparing rounds lets a thread that comes late to the wait still join a round whose
        // notification it missed.
        m_RoundBegun.wait(lock, [&] { return m_IsLeaving || m_Round != roundsSeen; });
        if (m_IsLeaving)
            return;
        roundsSeen = m_Round;
        lock.unlock();
        TakeJobs();
        lock.lock();
        if (--m_Working == 0)
            m_RoundOver.notify_one();
    }
}

void Crew::TakeJobs() noexcept
{
    for (std::size_t i = m_Next++; i < m_Count; i = m_Next++)
        (*m_Job)(i);
}

} // namespace engine

#include "engine/core/Together.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

std::size_t ThreadsTogether(std::size_t count, std::size_t mostThreads)
{
    return std::min({std::size_t(std::max(std::thread::hardware_concurrency(), 1u)), mostThreads, count});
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

} // namespace engine

#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Runs job(i, thread) for each i from 0 to count - 1, once, on this thread and on as many others as the machine spares,
// up to `mostThreads` in all, and returns when all are done. `thread` numbers the threads: 0 is this one, and no two
// that run at once share one. Each other thread calls `leaving` before it ends. A job that throws ends the program, so
// jobs catch what they expect.
void RunTogether(std::size_t count, std::size_t mostThreads,
                 const std::function<void(std::size_t i, std::size_t thread)>& job,
                 const std::function<void()>& leaving = {});

// How many threads RunTogether would use, at most, for so many jobs.
std::size_t ThreadsTogether(std::size_t count, std::size_t mostThreads);

} // namespace engine

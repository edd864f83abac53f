#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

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

// Threads that wait between rounds of jobs, for work that comes several times a frame and is over too soon to be worth
// starting threads for each time. One thread gives it rounds; a job that throws ends the program.
class Crew {
public:
    // Up to `mostThreads` in all with the one that gives the rounds, as far as the machine spares them.
    explicit Crew(std::size_t mostThreads);
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;
    ~Crew();

    // Runs job(i) for each i from 0 to count - 1, once, on this thread and on the crew, and returns when all are done.
    void Run(std::size_t count, const std::function<void(std::size_t i)>& job);

private:
    void Work();
    void TakeJobs() noexcept;

    std::vector<std::thread> m_Threads;
    std::mutex m_Mutex;
    std::condition_variable m_RoundBegun;
    std::condition_variable m_RoundOver;
    // Guarded by the mutex, but for the next job, which the crew takes without it.
    std::size_t m_Round = 0;
    bool m_IsLeaving = false;
    const std::function<void(std::size_t)>* m_Job = nullptr;
    std::size_t m_Count = 0;
    std::atomic<std::size_t> m_Next = 0;
    std::size_t m_Working = 0;
};

} // namespace engine

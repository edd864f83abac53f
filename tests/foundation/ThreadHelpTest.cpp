/*
 * Runs work on background threads and passes the results back through a queue that the main thread
 * empties as the world steps. The first test checks the limit on workers, and the second checks a
 * delayed action after the dispatcher was switched off.
 */
#include "foundation/device/ThreadHelp.h"

#include <gtest/gtest.h>

#include <thread>

namespace Pelcro {
namespace {

TEST(ThreadHelp, WorkersKeepToTheLimitAndHandTheirResultsToTheMainThread)
{
    // Four jobs more than the limit, so some have to wait for a slot.
    constexpr int kJobs = ThreadHelp::maxThreads + 4;
    static std::atomic<int> running = 0;
    static std::atomic<bool> overLimit = false;
    int results = 0;
    for (int job = 0; job < kJobs; ++job)
        ThreadHelp::RunAsync([&results] {
            if (++running > ThreadHelp::maxThreads)
                overLimit = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            --running;
            // The sum is a plain int because only queued actions change it, and they run while the
            // main thread steps the world.
            ThreadHelp::QueueOnMainThread([&results](const std::any& n) { results += std::any_cast<int>(n); }, 1);
            throw std::runtime_error("a failure still frees the slot");
        });

    EXPECT_EQ(results, 0);
    for (int frame = 0; frame < 5000 && results < kJobs; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        World::Step();
    }
    EXPECT_EQ(results, kJobs);
    EXPECT_FALSE(overLimit);
}

TEST(ThreadHelp, ADisabledDispatcherIsReplacedAndADelayIsKept)
{
    ThreadHelp::Instance()->SetActive(false);
    bool ran = false;
    ThreadHelp::QueueOnMainThread([&ran](const std::any&) { ran = true; }, {}, 0.5f);
    World::RunFor(0.4f);
    EXPECT_FALSE(ran);
    World::RunFor(0.2f);
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace Pelcro

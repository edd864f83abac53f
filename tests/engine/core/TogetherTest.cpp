#include "engine/core/Together.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace engine {
namespace {

// A crew is given round after round, as a frame's drawing gives it one; each must run every job once, and be over
// when Run returns.
// A crew of one is the thread that gives the rounds, alone.
TEST(Crew, RunsEveryJobOfEachRoundOnceAndReturnsWhenAllAreDone)
{
    for (const std::size_t threads : {1u, 4u}) {
        Crew crew(threads);
        for (const std::size_t count : {0u, 1u, 2u, 3u, 20u, 500u, 7u}) {
            for (int round = 0; round < 50; ++round) {
                std::vector<std::atomic<int>> runs(count);
                crew.Run(count, [&](std::size_t i) { ++runs[i]; });
                for (std::size_t i = 0; i < count; ++i)
                    ASSERT_EQ(runs[i].load(), 1)
                        << "job " << i << " of " << count << ", round " << round << ", crew " << threads;
            }
        }
    }
}

} // namespace
} // namespace engine

/*
 * Draws many indexes from weighted lists and checks that zero weights are never picked and the
 * others come up in proportion. The fixed seeds make each run draw the same numbers.
 */
#include "foundation/MathTools.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace Pelcro {
namespace {

TEST(MathTools, AWeightOfZeroIsNeverDrawn)
{
    Random::Seed(7);
    const int weights[] = {0, 0, 4, 0, 1};
    for (int draw = 0; draw < 100; ++draw)
        EXPECT_GT(weights[MathTools::GetRandIndexByWeidth(weights)], 0);
}

TEST(MathTools, EachEntryIsDrawnInProportionToItsWeight)
{
    const std::vector<int> cases[] = {{1, 1}, {1, 3}, {0, 2, 0, 1}, {5}, {3, 0}, {1, 2, 3, 4}};
    Random::Seed(7);
    for (const std::vector<int>& weights : cases) {
        const int total = std::accumulate(weights.begin(), weights.end(), 0);
        // Each unit of weight is due 4000 draws: {1, 3} gets 16,000, of which about 4,000 and
        // 12,000 are expected, and 0.01 allows 160 either way.
        const int draws = 4000 * total;
        std::vector<int> drawn(weights.size());
        // A negative index turns into a huge one in the cast, so at() throws for it as well.
        for (int draw = 0; draw < draws; ++draw)
            ++drawn.at(static_cast<size_t>(MathTools::GetRandIndexByWeidth(weights)));
        for (size_t index = 0; index < weights.size(); ++index)
            EXPECT_NEAR(static_cast<double>(drawn[index]) / draws, static_cast<double>(weights[index]) / total, 0.01)
                << testing::PrintToString(weights) << " at " << index;
    }
}

} // namespace
} // namespace Pelcro

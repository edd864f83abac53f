#include "foundation/MathTools.h"

#include <gtest/gtest.h>

namespace Pelcro {
namespace {

TEST(MathTools, AWeightOfZeroIsNeverDrawn)
{
    Random::Seed(7);
    const int weights[] = {0, 0, 4, 0, 1};
    for (int draw = 0; draw < 100; ++draw)
        EXPECT_GT(weights[MathTools::GetRandIndexByWeidth(weights)], 0);
}

} // namespace
} // namespace Pelcro

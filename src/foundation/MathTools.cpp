#include "foundation/MathTools.h"

#include "engine/core/Log.h"

#include <numeric>

namespace Pelcro::MathTools {

int GetRandIndexByWeidth(std::span<const int> weightList, int totalWeight)
{
    if (totalWeight == kSumOfWeights)
        totalWeight = std::accumulate(weightList.begin(), weightList.end(), 0);
    int drawn = Random::Range(0, totalWeight);
    for (int index = 0; index < std::ssize(weightList); ++index) {
        // Each entry takes as many of the draws below the total as its weight, so one of weight 0 takes none.
        if (weightList[index] > drawn)
            return index;
        drawn -= weightList[index];
    }
    Log::Error("算法有误，找不到权重下标！请打死写这个算法的人！");
    return 0;
}

} // namespace Pelcro::MathTools

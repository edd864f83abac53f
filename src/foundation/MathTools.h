#pragma once

#include "engine/core/List.h"
#include "engine/core/Random.h"
#include "foundation/Prelude.h"

#include <span>

// Random choices and shuffles.
namespace Pelcro::MathTools {

constexpr int kSumOfWeights = -1;

// Draws a number below the total, and gives the first index at which the running sum of the weights passes it: each
// entry is drawn in proportion to its weight, and one of weight 0 never.
int GetRandIndexByWeidth(std::span<const int> weightList, int totalWeight = kSumOfWeights);

// A new list in which each element went in before a random earlier one, so that the first ends up last.
template <class T>
List<T> RandomList(const List<T>& numLsit)
{
    List<T> mixed;
    for (const T& element : numLsit)
        mixed.Insert(Random::Range(0, mixed.Count()), element);
    return mixed;
}

// Shuffles in place.
template <class T>
List<T>& RandomArray(List<T>& numArray)
{
    for (T& element : numArray)
        std::swap(element, numArray[Random::Range(0, numArray.Count())]);
    return numArray;
}

} // namespace Pelcro::MathTools

/*
 * Keeps a sliding window of per-minute takings and averages it.
 */
#include "data/save/MinuteEarnings.h"

namespace Pelcro {

constexpr int kMinutesKept = 5;

BigInt MeanPerMinute(const MinuteEarnings& minutes)
{
    BigInt sum;
    for (const BigInt& minute : minutes)
        sum += minute;
    // Divides by the minutes present, so takings of 10 and 20 give 15, not 6.
    return minutes.empty() ? sum : sum / minutes.Count();
}

void CloseMinute(MinuteEarnings& minutes, BigInt& runningMinute)
{
    if (minutes.Count() >= kMinutesKept)
        minutes.RemoveAt(0);
    minutes.Add(std::exchange(runningMinute, 0));
}

} // namespace Pelcro

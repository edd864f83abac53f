/*
 * Measures and formats stretches of time, and reports the clock and the network state. Both
 * difference functions end in CoverDateToSecond and are then capped.
 */
#include "foundation/TimeHelp.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Network.h"

namespace Pelcro::TimeHelp {

int DiffSecondByTwoDateTime(DateTime dateTime1, DateTime dateTime2, int MaxSecond)
{
    // 500 seconds under a limit of 300 give 300.
    return std::min(CoverDateToSecond((dateTime1 - dateTime2).Abs()), MaxSecond);
}

int SecondsSince(DateTime stamp, DateTime now, int MaxSecond)
{
    return now > stamp ? DiffSecondByTwoDateTime(now, stamp, MaxSecond) : 0;
}

int CoverDateToSecond(TimeSpan timeSpan)
{
    return ToInt(timeSpan.TotalSeconds());
}

std::string CoverNumberToTimer(float Number, bool IsHaveHour)
{
    // A countdown that has overshot stays on zero.
    const TimeSpan span = TimeSpan::FromSeconds(std::max(Number, 0.0f));
    // The short format skips argument 0, the hours: 3,725 seconds read "01:02:05" or "02:05".
    // Hours start again after a day, so 90,000 seconds read "01:00:00".
    return Format(IsHaveHour ? "{0:00}:{1:00}:{2:00}" : "{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
}

DateTime GetNowTime()
{
    return Clock::Now();
}

bool IsHaveNet()
{
    return Network::CurrentReachability() != Network::Reachability::NotReachable;
}

} // namespace Pelcro::TimeHelp

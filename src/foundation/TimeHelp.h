#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

#include <limits>

// Small date and time helpers.
namespace Pelcro::TimeHelp {

// The whole seconds between two moments, in either order, up to a limit.
int DiffSecondByTwoDateTime(DateTime dateTime1, DateTime dateTime2, int MaxSecond = std::numeric_limits<int>::max());
int CoverDateToSecond(TimeSpan timeSpan);

// "01:02:05" or "02:05". It reads like a clock: whole days, or without the hour whole hours, are not shown.
std::string CoverNumberToTimer(float Number, bool IsHaveHour);

// The system's local time, which the player can change.
DateTime GetNowTime();
bool IsHaveNet();

} // namespace Pelcro::TimeHelp

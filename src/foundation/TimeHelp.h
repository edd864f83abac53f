#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

#include <limits>

// Small date and time helpers.
namespace Pelcro::TimeHelp {

// The whole seconds between two moments, in either order, up to a limit.
int DiffSecondByTwoDateTime(DateTime dateTime1, DateTime dateTime2, int MaxSecond = std::numeric_limits<int>::max());
// The whole seconds that have passed since a stamp, up to a limit. A clock that went back past the stamp has let none
// pass: time away is measured with this, so that turning the clock back is no way to skip a wait.
int SecondsSince(DateTime stamp, DateTime now, int MaxSecond = std::numeric_limits<int>::max());
int CoverDateToSecond(TimeSpan timeSpan);

// "01:02:05" or "02:05". It reads like a clock: whole days, or without the hour whole hours, are not shown.
std::string CoverNumberToTimer(float Number, bool IsHaveHour);

// The system's local time, which the player can change.
DateTime GetNowTime();
bool IsHaveNet();

} // namespace Pelcro::TimeHelp

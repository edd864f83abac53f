#pragma once

#include "data/save/Record.h"

namespace Pelcro {

// The takings of a shop's or a town's last few full minutes, oldest first.
using MinuteEarnings = List<BigInt>;

// Their mean, truncated; 0 when there are none.
BigInt MeanPerMinute(const MinuteEarnings& minutes);

// Ends the running minute: its takings join the last five, and start again from 0.
void CloseMinute(MinuteEarnings& minutes, BigInt& runningMinute);

} // namespace Pelcro

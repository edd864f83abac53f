#pragma once

#include "data/Kinds.h"
#include "engine/core/BigInt.h"
#include "engine/reactive/Signal.h"
#include "foundation/Prelude.h"

// Rewards that the player has earned but that are still on their way across the screen. Their givers have marked them
// as claimed, so whatever cuts an animation short must not cut the reward with it.
namespace Pelcro::PendingRewards {

// Notes a debt, and gives the action that pays it. However often that is run, the debt is paid once.
[[nodiscard]] Action Owe(Action pay);

// Pays every debt now, oldest first: before the town changes, and before the game is left.
void PayAll();

// Adds an amount to its counter, in the current town. Experience that was promised is not held back by the level-up
// popup.
void Credit(ExpType kind, const BigInt& amount);

} // namespace Pelcro::PendingRewards

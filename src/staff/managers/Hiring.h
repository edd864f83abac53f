#pragma once

#include "engine/core/List.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// The manager whom the tutorial has the player hire, for nothing.
constexpr int kFirstManager = 0;

int HirePrice(int managerId);
// Makes a manager the player's own, with its starting stars unless it has more already.
void EnlistManager(int managerId);

// The managers who can still be hired.
struct HiringPools {
    List<int> refreshCommonId;
    List<int> refreshAdvancedId;

    int Count() const { return refreshCommonId.Count() + refreshAdvancedId.Count(); }
};

// Gathers them, and notes in the save whether anybody is left.
HiringPools OnIsJobAllNpc();
// Draws so many from a pool; those early in it come up a little more often.
List<int> RandeNpcID(const List<int>& pool, int count);
// Replaces the candidates with a draw from the preferred pool, topped up from the other.
void DrawCandidates(bool commonFirst);
// The candidates who have not been hired yet, in the order they were drawn.
List<int> CandidatesOnOffer();

} // namespace Pelcro

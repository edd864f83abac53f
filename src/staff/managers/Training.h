#pragma once

namespace Pelcro {

struct ManagerData;

// Whether the manager is the player's own and has a star still to gain.
bool CanGainStar(const ManagerData& manager);
// Buys the next star with this town's gold; its shop feels it at once. False, with nothing changed, if it cannot be
// had.
bool TrainManager(ManagerData& manager);

} // namespace Pelcro

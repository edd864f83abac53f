#pragma once

#include "foundation/Prelude.h"

namespace Pelcro {

struct PlayerData;

// A file can read well and still make no sense: a flipped bit, an edit by hand, or tables that have since shrunk. The
// rules look a save's levels and ids up without asking, so this brings each back within its table, drops the records
// that the tables do not know, and adds the towns, shops, goods and cars that are missing.
// It answers whether anything changed, which for a save that the game wrote with these tables it never does.
bool RepairSave(PlayerData& player);

} // namespace Pelcro

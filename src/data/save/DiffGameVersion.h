#pragma once

#include "foundation/Prelude.h"

#include <string_view>

namespace Pelcro {

struct PlayerData;

// Brings a save that another version of the game wrote up to date.
class DiffGameVersion {
public:
    // "2.1.5" gives 215. A text that is no number counts as newer than every version that needs a correction.
    static int GetVersionCode(std::string_view gameVersion);

    // Adds the members that the save lacks, and makes the corrections that its version calls for.
    static void HandleDiffGameVersion(PlayerData& player, std::string_view gameVersion);

    // For a save whose version is not known: adds what it lacks, and changes nothing that it holds.
    static void FillMissingMembers(PlayerData& player);
};

} // namespace Pelcro

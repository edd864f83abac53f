/*
 * Chooses the background track by using the current map id as an index into a short table.
 */
#include "town/TownMusic.h"

#include "data/Player.h"
#include "foundation/MusicMgr.h"

namespace Pelcro {

void PlayTownMusic()
{
    constexpr std::string_view kMusicByTown[] = {Sounds::kMeadowMusic, Sounds::kDesertMusic, Sounds::kDesertMusic};
    MusicMgr& music = MusicMgr::Instance();
    // Ids 0 to 2 have an entry of their own.
    if (const int town = GetCurrentMapId(); town < std::ssize(kMusicByTown))
        music.PlayMusicBG(At(kMusicByTown, town));
    else if (!music.HasMusic())
        music.PlayMusicBG(*std::rbegin(kMusicByTown));
}

} // namespace Pelcro

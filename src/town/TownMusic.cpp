#include "town/TownMusic.h"

#include "data/Player.h"
#include "foundation/MusicMgr.h"

namespace Pelcro {

void PlayTownMusic()
{
    constexpr std::string_view kMusicByTown[] = {Sounds::kMeadowMusic, Sounds::kDesertMusic, Sounds::kDesertMusic};
    if (const int town = GetCurrentMapId(); town < std::ssize(kMusicByTown))
        MusicMgr::Instance().PlayMusicBG(At(kMusicByTown, town));
}

} // namespace Pelcro

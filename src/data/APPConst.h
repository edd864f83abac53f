#pragma once

namespace Pelcro {

// Constants that are fixed when the game is built. The tuning is in data/tables/AppConst.h.
struct APPConst {
    static constexpr int loadingScencBuildIndx = 0;
};

} // namespace Pelcro

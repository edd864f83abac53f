#pragma once

#include "foundation/Singleton.h"

namespace engine {
class Sprite;
} // namespace engine

namespace Pelcro {

// The town loader. It follows the player's MapIndex, and holds the one loaded town as its child.
class MapMgr : public PropertySingleton<MapMgr> {
public:
    void Init();

private:
    Routine ChangeMap(int index);
    static Routine DecodeGround(std::shared_ptr<Sprite> ground);
    void UnloadTown();
    void LoadTown(int mapId);

    int m_RecentMapId = 0;
    bool m_HasLoadedTown = false;
    Subscription m_Change;
};

} // namespace Pelcro

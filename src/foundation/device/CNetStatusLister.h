#pragma once

#include "foundation/Singleton.h"

namespace Pelcro {

// Watches whether the device is online.
class CNetStatusLister : public CSingletonMono<CNetStatusLister> {
public:
    void Sign() override {}

    // Pings the host that the settings name, again and again with this many seconds between.
    void Init(float interval);
    // Another way to keep the answer fresh, which only looks at the device's interfaces.
    Routine CheckNetState();

    // The result of the last check, and false before the first.
    bool IsNetConnection() const { return isConnect; }

private:
    Routine KeepPinging();

    float intervalTime = 2;
    bool isConnect = false;
};

} // namespace Pelcro

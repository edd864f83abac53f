#pragma once

#include "foundation/Singleton.h"

namespace Pelcro {

// Runs routines and delayed calls for classes that have no scene object of their own.
class CCoroutineManager : public CSingletonMono<CCoroutineManager> {
public:
    void Sign() override {}

    Subscription DoCoroutine(Routine routine);

    // The action, which may be empty, runs in a later frame even for a wait of 0.
    void DelayToDo(float seconds, Action action);
    static Routine Delay(float seconds, Action action);
};

} // namespace Pelcro

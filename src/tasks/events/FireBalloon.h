#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// A town's diamond balloon. The event is switched off: starting it leaves the balloon on the ground.
class FireBalloon : public Component {
public:
    void Init() {}
};

} // namespace Pelcro

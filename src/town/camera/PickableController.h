#pragma once

#include "foundation/Singleton.h"

namespace engine {
class Collider;
}

namespace Pelcro {

// Turns a tap on the town into OnPick of the building under it. Drags and touches on the UI pick nothing.
class PickableController : public Singleton<PickableController> {
public:
    // Whether the pointer is over the UI now.
    static bool CheckGuiRaycastObjects();

private:
    void OnUpdate() override;
    static void OnClick(const Collider& hit);

    Vec2 downPos{0, 0};
};

} // namespace Pelcro

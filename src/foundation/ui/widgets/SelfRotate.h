#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// Spins its object.
class SelfRotate : public Component {
public:
    // Degrees a second, anticlockwise about an axis that points at the viewer.
    float RoateSpeed = 0;

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    // In a flat world only the axis's depth counts: 1 or -1.
    float DirVector3 = 1;
};

} // namespace Pelcro

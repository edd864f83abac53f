#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// Something in the town that answers a tap. Its object needs a Collider.
class IPick : public Component {
public:
    // The tutorial's lock. Buildings that honour it ignore taps until it is cleared.
    Observable<bool> m_Tutorial{true};

    virtual void OnPick() = 0;
};

// Takes a tap away from whatever stands behind it.
class EmptyColliderTrigger : public IPick {
public:
    void OnPick() override {}
};

} // namespace Pelcro

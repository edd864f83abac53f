#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// Puts its object's canvas into the town.
class UITextMode : public Component {
    void OnCreate() override;
};

} // namespace Pelcro

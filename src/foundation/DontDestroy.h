#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// Keeps its object alive when another scene is loaded.
class DontDestroy : public Component {
    void OnCreate() override;
};

} // namespace Pelcro

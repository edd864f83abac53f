#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// Switches the crash reporter on. The first scene carries it.
class CrashReport : public Component {
private:
    void OnCreate() override;
};

} // namespace Pelcro

#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// The jolt of a button that was tapped.
class UIClickScale {
public:
    static Tween ClickScale(Target button, Action onComplete = {});
};

} // namespace Pelcro

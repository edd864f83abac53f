#pragma once

#include "engine/ui/Canvas.h"

namespace engine {

// What a point of the screen lands on.
struct UiHit {
    Ref<SceneObject> object;
    Ref<Canvas> canvas;
    // It was reached through a hole in something that lies over it.
    bool throughHole = false;
};

// The frontmost object of a canvas that handles or blocks a touch at the point; absent if none does.
UiHit HitTest(Canvas& canvas, Vec2 screenPoint);

} // namespace engine

#pragma once

#include "engine/ui/HitTest.h"

namespace engine {

// Turns touches and the wheel into the calls of Pointer.h. It follows one finger at a time, and does nothing in a
// frame without input.
class EventSystem {
public:
    // The frontmost hit of all canvases.
    static UiHit HitAt(Vec2 screenPoint);
    // The object whose handlers a tap at the point would reach: the one hit, or its nearest ancestor that has any.
    static Ref<SceneObject> HandlerAt(Vec2 screenPoint);

private:
    friend class Canvas;

    static void AddCanvas(Canvas& canvas);
    static void RemoveCanvas(Canvas& canvas);
};

} // namespace engine

#pragma once

#include "engine/core/Geometry.h"

// What a component derives from, besides Component, to take part in the UI's input.
namespace engine {

// Positions are in the space of the object's WorldPosition: the screen's, or the town's on a world canvas.
struct PointerEvent {
    Vec2 position{};
    Vec2 delta{};
};

// Takes the touches on its object's rectangle, and those on descendants that have no enabled handler of their own.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // The finger slid off. It may still come back and click.
    virtual void OnPointerExit(const PointerEvent&) {}
    // Ends every press: the finger lifted, or began to drag something else.
    virtual void OnPointerUp(const PointerEvent&) {}
    // The finger lifted over the object that it had pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

// Takes the drags and the wheel on its object's rectangle and on all its descendants, buttons included.
class DragHandler {
public:
    virtual void OnDragBegin(const PointerEvent&) {}
    // In every frame of a drag, also while the finger rests.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

// Cuts a hole in its object and its descendants. What lies under a hole can be tapped but not scrolled away.
class HitFilter {
public:
    virtual bool TakesHit(Vec2 point) = 0;

protected:
    ~HitFilter() = default;
};

} // namespace engine

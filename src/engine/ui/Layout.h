#pragma once

#include "engine/scene/Component.h"

namespace engine {

// One of the nine spots of a rectangle, written "top-left", "top", ..., "center", ..., "bottom-right".
struct Alignment {
    Vec2 fraction{0.5f, 0.5f};
};

void ParseValue(std::string_view text, Alignment& alignment);

// A component that sizes its object or places its children.
class LayoutElement {
public:
    // Runs after the object's descendants have been arranged.
    virtual void Arrange() = 0;

protected:
    ~LayoutElement() = default;
};

// Arranges the active objects from here down. Canvases do so before they draw or test a touch, so only code that
// measures what it has just changed needs to.
void RefreshLayout(Target top);

} // namespace engine

#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ParseValue.h"

#include <string_view>

namespace engine {

class Painter;

// Back to front. The first three are seen through the camera; Screen is drawn last, in screen space.
enum class SortingLayer { Ground, Town, Sky, Screen };
TEMPLATE_ENUM(SortingLayer, Ground, Town, Sky, Screen);

// Throws on an unknown name.
SortingLayer SortingLayerNamed(std::string_view name);

// A component that shows something. Each drawn frame finds the enabled ones on active objects and draws them by layer,
// then order, then place in the hierarchy. Drawing is optional, so Draw must not carry any of the game's logic.
class Drawable : public Component {
public:
    SortingLayer Layer() const { return m_Layer; }
    void SetLayer(SortingLayer layer) { m_Layer = layer; }
    int Order() const { return m_Order; }
    void SetOrder(int order) { m_Order = order; }

    void Describe(Fields& fields) override;

    // The painter arrives with this object's transform set.
    virtual void Draw(Painter& painter) = 0;

    // True for a canvas. The frame then leaves alone its object's other drawables and all below it: the canvas draws
    // them itself, in hierarchy order, and their layers and orders mean nothing.
    virtual bool DrawsDescendants() const { return false; }

private:
    SortingLayer m_Layer = SortingLayer::Town;
    int m_Order = 0;
};

} // namespace engine

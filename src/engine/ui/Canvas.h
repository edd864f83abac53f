#pragma once

#include "engine/render/Drawable.h"

namespace engine {

enum class CanvasSpace { Screen, World };

// The top of a tree of UI objects, which it draws in hierarchy order and offers to touches. A screen canvas fills the
// screen. A world canvas stands in the town wherever its object does, usually at a scale of 0.01.
class Canvas : public Drawable {
public:
    Canvas() { SetLayer(SortingLayer::Sky); }

    CanvasSpace Space() const { return m_Space; }
    void SetSpace(CanvasSpace space);

    // The scaler: the screen measures the reference resolution in width (match 0), in height (1), or between.
    float Match() const { return m_Match; }
    void SetMatch(float match);

    // A point of the screen in the space of this canvas's world positions, and back.
    Vec2 FromScreen(Vec2 screenPoint) const;
    Vec2 ToScreen(Vec2 point) const;

    void Draw(Painter& painter) override;
    bool DrawsDescendants() const override { return true; }
    void Describe(Fields& fields) override;

private:
    void OnCreate() override { FitScreen(); }
    void OnEnable() override;
    void OnDisable() override;
    void FitScreen();

    CanvasSpace m_Space = CanvasSpace::Screen;
    Vec2 m_Reference = kScreenSize;
    float m_Match = 0;
};

// Hides what its descendants draw outside its rectangle, and keeps touches from them there.
class Clip : public Component {};

// Lifts its object and all below it over the rest of the canvas and over overlays of a lower order, out of any clip.
class Overlay : public Component {
public:
    int Order() const { return m_Order; }
    void SetOrder(int order) { m_Order = order; }

    void Describe(Fields& fields) override;

private:
    int m_Order = 1;
};

} // namespace engine

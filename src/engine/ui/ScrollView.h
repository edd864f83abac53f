#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace engine {

// Slides its first child, the content, up and down or sideways: by drags, which glide on and spring back from the
// ends, and by the wheel. What it draws itself is the thumb beside it.
class ScrollView : public Graphic, public DragHandler, public LayoutElement {
public:
    SceneObject& Content() const { return Object().Child(0); }

    // 1 at the top and 0 at the bottom, beyond them while pulled past an end. Content that fits is at its bottom.
    float VerticalPosition();
    void SetVerticalPosition(float position);
    void ScrollToStart() { JumpTo(0); }

    // Scrolls whatever view an object is in, as little as shows all of it. Either way its place is then up to date.
    static void ScrollIntoView(Target object);

    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void OnDisable() override;
    void OnDragBegin(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { m_Dragged = false; }
    void OnWheel(float notches) override;
    void Arrange() override;

    int Axis() const { return m_Horizontal ? 0 : 1; }
    // How far the content can go, and how far it is beyond either end.
    float Range() const;
    float Overshoot() const { return m_Offset - std::clamp(m_Offset, 0.0f, Range()); }
    void JumpTo(float offset);
    void Show(const SceneObject& object);

    bool m_Horizontal = false;
    SpritePtr m_Thumb;
    // How much of the content lies before the view's top or left edge.
    float m_Offset = 0;
    float m_Velocity = 0;
    bool m_Dragged = false;
    bool m_Moving = false;
};

} // namespace engine

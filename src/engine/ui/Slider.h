#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

class Image;

// A value that follows the finger from left to right. It moves its descendant "Handle" and fills the image "Fill".
class Slider : public Selectable, public DragHandler {
public:
    Observable<float> Value;

    void SetRange(float min, float max);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override { MoveTo(event.position); }
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }
    void MoveTo(Vec2 point);
    void Show();
    // Where the handle's middle can go.
    Rect Track() const;

    Ref<Image> Fill;
    Ref<SceneObject> Handle;
    float m_Min = 0;
    float m_Max = 1;
    bool m_WholeNumbers = false;
};

} // namespace engine

#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// A focus mask: it darkens its canvas except for a hole, which closes in on a target. Taps within the target's
// rectangle go through to it, and the mask catches all others.
class GuideCtrl : public Graphic, public HitFilter, public PointerHandler {
public:
    Signal<> OnPointClickEvent;
    Ref<SceneObject> Target;
    // Without it the hole has its final size at once.
    bool ShowAnim = false;
    float ShrinkTime = 0.5f;

    void Play();
    // Measures the target. The hole stays where the target is now.
    void InitData();
    // Swallows every tap for a second.
    static Routine BlockClicksAWhile();

    bool IsRaycastLocationValid(Vec2 point) const;
    // Half the hole's width and height as it shows now, in the canvas's pixels.
    Vec2 HalfSize() const { return m_HalfSize; }

    void Draw(Painter& painter) override;

private:
    // The hole for a target: its final half size, the half size that it starts from, and how round its corners are.
    virtual Vec2 FinalHalfSize(const Rect& target) const = 0;
    virtual Vec2 StartingHalfSize(Vec2 centre) const = 0;
    virtual float CornerRadius() const = 0;

    void OnUpdate() override { PlayShrinkAnim(); }
    void PlayShrinkAnim();
    bool TakesHit(Vec2 point) override { return IsRaycastLocationValid(point); }
    void OnPointerClick(const PointerEvent&) override { OnPointClickEvent.Emit(); }

    Vec2 mCenter{};
    Vec2 m_HalfSize{};
    Vec2 m_FinalHalfSize{};
    Vec2 shrinkVelocity{};
};

// A round hole, as wide as the target. Where the top or the bottom of the screen would cut it, it hugs the target.
class CircleGuideCtrl : public GuideCtrl {
    Vec2 FinalHalfSize(const Rect& target) const override;
    Vec2 StartingHalfSize(Vec2 centre) const override;
    float CornerRadius() const override { return std::min(HalfSize().x, HalfSize().y); }
};

// A hole of the target's own shape.
class RectGuideCtrl : public GuideCtrl {
    Vec2 FinalHalfSize(const Rect& target) const override { return target.Size() / 2.0f; }
    Vec2 StartingHalfSize(Vec2 centre) const override;
    float CornerRadius() const override { return 0; }
};

} // namespace Pelcro

#pragma once

#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };

// A handle to a value on its way somewhere:
//
//     TweenScale(Object(), 0, 0.3f).Ease(Ease::InBack).Then([this] { SetActive(false); });
//
// A tween belongs to its target's object: it goes on while that is inactive, and ends when it is destroyed or returned
// to a pool. It reads its start value when it first moves, and leaves older tweens on the same target running.
// Dropping the handle ends nothing, and every operation is safe on a tween that is over or on an empty handle.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : m_State(std::move(state)) {}

    // Settings, given right after the start. The ease is OutQuad unless set; a count of loops includes the first run.
    Tween Ease(engine::Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;

    // Runs when the tween reaches its end, and never if it is killed.
    Tween Then(Action action) const;
    // Makes a sequence: holds `next` back until this one is over, and answers it. Killing this one kills both.
    Tween Next(Tween next) const;

    // Also ends it with another object, or when a bag is cleared. A callback that captures `this` needs one of the two
    // whenever the target may outlive its component, as the camera does.
    Tween OwnedBy(Target owner) const;
    Tween AddTo(Subscriptions& bag) const;

    // Control. Complete jumps to the end and runs the callbacks; an endless tween has no end, and is just killed.
    void Pause() const;
    void Play() const;
    void Kill() const;
    void Complete() const;
    // True until it is over, also while it is paused or waiting.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

private:
    std::shared_ptr<detail::TweenState> m_State;
};

// Placement. TweenMove takes a world position, TweenLocalMove one from the parent's pivot, TweenPosition one from the
// anchors. TweenRotate goes the shortest way round; TweenRotateBy turns as far as it is told.
Tween TweenMove(Target target, Vec2 to, float seconds);
Tween TweenLocalMove(Target target, Vec2 to, float seconds);
Tween TweenPosition(Target target, Vec2 to, float seconds);
Tween TweenScale(Target target, Vec2 to, float seconds);
Tween TweenScale(Target target, float to, float seconds);
Tween TweenRotate(Target target, float angle, float seconds);
Tween TweenRotateBy(Target target, float degrees, float seconds);
// Turns it about its upright axis like a card: at 90 degrees it is seen edge on.
Tween TweenFlip(Target target, float fromAngle, float toAngle, float seconds);

// Jolts that end where they began. The vibrato is in swings a second; an elasticity of 0 never swings back past rest.
Tween TweenPunchScale(Target target, float amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween TweenShakePosition(Target target, float seconds, float strength, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true);

// Looks. A fade acts on the object's canvas group if it has one, else on its picture or text.
Tween TweenFade(Target target, float alpha, float seconds);
Tween TweenColor(Target target, Color to, float seconds);
Tween TweenFill(Target image, float to, float seconds);
// Types a text into a label.
Tween TweenText(Target label, std::string text, float seconds);

// Anything else.
Tween TweenNumber(Target owner, float from, float to, float seconds, std::function<void(float)> write);

// All the tweens of one object, or of it and its descendants.
void KillTweens(Target target);
void CompleteTweens(Target target);
void KillTweensWithin(Target root);

namespace detail {

// Shows a progress from 0 to 1. It is made when the tween first moves, so that it can read the start value.
using TweenWriter = std::function<void(float)>;
Tween StartTween(SceneObject& target, float seconds, std::function<TweenWriter()> begin);

} // namespace detail
} // namespace engine

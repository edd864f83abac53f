#pragma once

#include "engine/core/Geometry.h"

#include <span>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in this frame. Its press and its release always fall in different frames.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 delta{};
    Vec2 startPosition{};
    // Decided before the UI acts on the frame, so a panel that closes lets no tap fall through.
    bool overUi = false;
    bool startedOverUi = false;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

// Back is the phone's back button: Escape on a keyboard. The others serve developers' aids.
enum class Key { Back, Q, W, E, C, Backquote };

// The UI's side of input: it says what it covers, and gets each frame's input before anything else does.
class UiInput {
public:
    virtual bool Covers(Vec2 screenPoint) = 0;
    virtual void HandleInput() = 0;

protected:
    ~UiInput() = default;
};

// This frame's touches, keys and wheel, in screen space. The mouse is finger 0.
class Input {
public:
    // In the order they began.
    static std::span<const Touch> Touches();
    // Where the mouse or the last finger is, pressed or not.
    static Vec2 PointerPosition();
    // Notches turned away from the player, and whether the pointer was over the UI then.
    static float Wheel();
    static bool IsWheelOverUi();
    static bool WasPressed(Key key);

    static void SetUi(UiInput* ui);
    static bool IsOverUi(Vec2 screenPoint);

    // Events, from the window or from a script. They queue up, and the world's next frames begin with them.
    static void Press(Vec2 position, int finger = 0);
    static void Move(Vec2 position, int finger = 0);
    static void Release(Vec2 position, int finger = 0);
    static void TurnWheel(float notches);
    static void PressKey(Key key);
    // Ends every touch without a tap, as when the window goes away.
    static void CancelTouches();
};

} // namespace engine

#pragma once

#include "playtest/Game.h"

namespace playtest {

// What cuts an errand short: a popup came in the way, or a button was not there after all.
class Hindrance : public std::runtime_error {
    using runtime_error::runtime_error;
};

// The bot's only way of acting on the game: taps and drags, at a person's speed.
class Hands {
public:
    // `onFrame` runs after each frame that is spent waiting.
    Hands(Game& game, Action onFrame) : m_Game(game), m_OnFrame(std::move(onFrame)) {}

    // Brings the object into view, gives it a moment to become reachable, and taps it. Throws Hindrance.
    void Tap(Target object);
    void Tap(std::string_view path);
    // Taps the way into a panel, unless the panel is showing already.
    void Open(std::string_view panel, Target door);
    void Open(std::string_view panel, std::string_view menuButton);

    void Wait(double seconds);

private:
    void ScrollTo(const SceneObject& object);

    Game& m_Game;
    Action m_OnFrame;
};

} // namespace playtest

#pragma once

namespace engine {

// While one lives, the window keeps the last frame it showed and no new one is drawn: for the moment between two
// screens, when the next is not yet whole. Holds may overlap, and frames show again when the last one ends.
class ScreenHold {
public:
    ScreenHold() { ++s_Holds; }
    ScreenHold(const ScreenHold&) = delete;
    ScreenHold& operator=(const ScreenHold&) = delete;
    ~ScreenHold() { --s_Holds; }

    static bool IsHeld() { return s_Holds > 0; }

private:
    static inline int s_Holds = 0;
};

} // namespace engine

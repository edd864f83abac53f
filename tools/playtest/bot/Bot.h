#pragma once

#include "playtest/bot/Errand.h"
#include "playtest/bot/Journal.h"

#include <map>

namespace playtest {

// Plays by touches alone, from whatever is on the screen, as a sensible player who takes no store packs and no videos.
// It does as the guides ask, closes popups, collects what is free and saves up for the best bargain in each currency.
// When the game leaves it no way on, it throws Failure.
class Bot {
public:
    explicit Bot(Game& game, const std::filesystem::path& journal = {});

    // Then finishes what it is doing, and leaves the town free unless the tutorial has it.
    void Play(double seconds);
    // Stops after the move during which the goal held.
    void PlayUntil(std::function<bool()> goal, double patience);
    // Stops wherever that leaves it. A move is a tap on a guide or a popup, a visit to a panel, or a short wait.
    void PlayMoves(int count);

private:
    // Since when an errand has been tried in vain, and when it is worth another try.
    struct Setback {
        double since = 0;
        double nextTry = 0;
    };

    void Move();
    void Watch();
    void ClearScreen();
    void Visit(const Errand& first);
    std::optional<Errand> Choose(std::string_view presentPlace) const;
    bool Run(const Errand& errand);

    Game& m_Game;
    Hands m_Hands;
    Journal m_Journal;

    std::function<bool()> m_Goal;
    bool m_GoalHeld = false;

    bool m_InFreePlay;
    int m_Level;
    double m_LastFree;
    double m_LastProgress;
    std::map<std::string, Setback> m_Setbacks;
};

} // namespace playtest

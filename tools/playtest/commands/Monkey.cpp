/*
 * Throws random input at the game for a given number of acts, to bring out failures. Each act
 * rolls one kind of input, a tap, a drag or a stretch of time, and notes it in m_LastAct just
 * before doing it. RunMonkey adds that note and the act's number to a Failure and throws it on,
 * which ends the run.
 */
#include "engine/input/Collider.h"
#include "engine/ui/Selectable.h"
#include "playtest/Objects.h"
#include "playtest/Script.h"

#include <fmt/format.h>

#include <random>

namespace playtest {
namespace {

// Does what no sensible player would. It has dice of its own, so that it leaves the game's run of chance alone.
class Monkey {
public:
    // The same seed at the same frame gives the same rolls, so a run can be repeated, while a
    // second run later in a script rolls differently.
    explicit Monkey(Game& game) : m_Game(game), m_Dice(game.Seed() + std::uint64_t(World::Frame())) {}

    void Act()
    {
        // Of 100 rolls, 62 go to selectables, 14 to colliders, 8 to taps and 7 to drags anywhere,
        // 8 to waits of 1 to 15 seconds, and 1 to an absence of 10 to 100000 seconds.
        const std::size_t percent = Roll(100);
        if (percent < 62)
            TapOneOf<Selectable>();
        else if (percent < 76)
            TapOneOf<Collider>();
        else if (percent < 84)
            TapAnywhere();
        else if (percent < 91)
            DragAnywhere();
        else if (percent < 99)
            Idle("wait", &Game::Wait, double(1 + Roll(15)));
        else
            Idle("away", &Game::Away, std::pow(10.0, double(1 + Roll(5))));
        // Often too soon for a panel to have finished opening, which is where faults hide.
        m_Game.Wait(double(Roll(6)) / 10);
    }

    const std::string& LastAct() const { return m_LastAct; }

private:
    std::size_t Roll(std::size_t sides) { return m_Dice() % sides; }

    Vec2 AnyPoint()
    {
        const auto x = Roll(std::size_t(kScreenSize.x));
        return {x, Roll(std::size_t(kScreenSize.y))};
    }

    template <class Tappable>
    void TapOneOf()
    {
        auto candidates = World::Root().GetAllInChildren<Tappable>();
        std::erase_if(candidates, [](const Ref<Tappable>& each) { return !each->IsRunning(); });
        // A candidate whose middle OpenMiddle cannot offer is struck out and another is rolled, so
        // the loop ends with a tap or with an empty list, and then any point will do.
        while (!candidates.empty()) {
            const auto chosen = candidates.begin() + std::ptrdiff_t(Roll(candidates.size()));
            const SceneObject& object = (*chosen)->Object();
            if (const std::optional<Vec2> point = OpenMiddle(object)) {
                m_LastAct = "tap " + object.Path();
                m_Game.Tap(*point);
                return;
            }
            candidates.erase(chosen);
        }
        TapAnywhere();
    }

    void TapAnywhere()
    {
        const Vec2 point = AnyPoint();
        m_LastAct = "tap " + Written(point);
        m_Game.Tap(point);
    }

    void DragAnywhere()
    {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        m_LastAct = fmt::format("drag {} {}", Written(from), Written(to));
        m_Game.Drag(from, to);
    }

    void Idle(std::string_view command, void (Game::*pass)(double), double seconds)
    {
        m_LastAct = fmt::format("{} {}", command, seconds);
        (m_Game.*pass)(seconds);
    }

    // As a script would have it.
    static std::string Written(Vec2 point) { return fmt::format("{} {}", point.x, kScreenSize.y - point.y); }

    Game& m_Game;
    std::mt19937_64 m_Dice;
    std::string m_LastAct;
};

void RunMonkey(Call& call)
{
    Monkey monkey(call.game);
    for (int act = 1, count = call.Count(0); act <= count; ++act) {
        try {
            monkey.Act();
        } catch (const Failure& failure) {
            throw Failure(fmt::format("act {} ({}): {}", act, monkey.LastAct(), failure.what()));
        }
    }
}

const Command kMonkey("monkey COUNT", RunMonkey);

} // namespace
} // namespace playtest

// What tools/benchmark asks of the game. Each measure prints a line of JSON, in processor time, which other work on the
// machine disturbs least.

#include "data/save/SaveMgr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SpawnPool.h"
#include "foundation/ui/UIPanelManager.h"
#include "playtest/Guidance.h"
#include "playtest/Objects.h"
#include "playtest/Script.h"
#include "shops/customers/AI.h"
#include "shops/customers/AIMgr.h"
#include "shops/customers/MapPool.h"
#include "town/Boot.h"
#include "town/GameMgr.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <ostream>
#include <unistd.h>

namespace playtest {
namespace {

using namespace Pelcro;

constexpr double kTownPatience = 5;
constexpr float kCrowdRadius = 4;
constexpr int kSecondsToFill = 10;
// A picture takes its last form in its second frame.
constexpr int kSettlingFrames = 2;

double Milliseconds(const std::function<void()>& work)
{
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
}

// OpenGL on the processor draws in threads of its own, and a frame's new pictures are decoded in several, so processor
// time would add up their threads.
double WallMilliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Renderer& Screen(Game& game)
{
    return game.OpenWindow(Window::HasDisplay() ? Window::Kind::Fixed : Window::Kind::Offscreen);
}

// Puts customers along the road until the town holds so many, past its limit if need be.
void Crowd(int count)
{
    GameMgr::Instance().m_AICountLimit = count;
    MapPool::Get()->GetPrefabPool(MapPool::kAgent)->limitAmount = count;
    AIMgr& spawner = *GameMgr::GetCurrentAIMgr();
    for (int missing = count - spawner.m_AiNumTotel; missing > 0; --missing)
        spawner.GenerateAi(false);
}

void LookAtThickestCrowd()
{
    auto figures = GameMgr::GetCurrentAIMgr()->m_AiRoot->Children();
    std::erase_if(figures, [](const Ref<SceneObject>& figure) { return !figure->IsActive() || !figure->Get<AI>(); });
    const auto neighbours = [&](const Ref<SceneObject>& figure) {
        return std::ranges::count_if(figures, [&](const Ref<SceneObject>& other) {
            return glm::distance(figure->WorldPosition(), other->WorldPosition()) < kCrowdRadius;
        });
    };
    if (figures.empty())
        throw Failure("the town has no customers");
    PanTo(*std::ranges::max(figures, {}, neighbours));
}

// The busiest sight there is: nothing but the HUD over full streets.
void FillStreets(Call& call)
{
    for (int second = 0; second < kSecondsToFill; ++second) {
        DismissFrontPanel(call.game);
        call.game.Wait(1);
        Crowd(call.Count(0));
    }
    LookAtThickestCrowd();
    call.game.Step();
}

// Times the game's frames alone. What playtest checks between them is no part of the logic: its search for faulty
// labels, once a second, walks the whole tree, and would charge the crowd for a tool's work.
void MeasureLogic(Call& call)
{
    const int seconds = std::max(call.Count(0), 1);
    double total = 0;
    int customers = 0;
    Game::FrameRunner before =
        call.game.RunFramesThrough([&total](const std::function<void()>& frame) { total += Milliseconds(frame); });
    for (int second = 0; second < seconds; ++second) {
        Crowd(call.Count(1));
        call.game.Wait(1);
        customers += GameMgr::GetCurrentAIMgr()->m_AiNumTotel;
    }
    call.game.RunFramesThrough(std::move(before));
    call.out << fmt::format("{{\"ms_a_second\":{:.3f},\"customers\":{}}}\n", total / seconds, customers / seconds);
}

void MeasureSave(Call& call)
{
    call.out << fmt::format("{{\"ms\":{:.2f}}}\n", Milliseconds(SaveMgr::SaveGameData));
}

void MeasureTownChange(Call& call)
{
    Renderer& renderer = Screen(call.game);
    renderer.Capture();
    const double total = Milliseconds([&] {
        GameMgr::ChangeMap(call.Count(0));
        call.game.WaitUntil(HasBooted, kTownPatience);
        for (int frame = 0; frame < kSettlingFrames; ++frame) {
            call.game.Step();
            renderer.DrawFrame();
        }
    });
    call.out << fmt::format("{{\"ms\":{:.2f}}}\n", total);
}

// Prints the longest frame of each panel's opening. Between openings it draws just enough to keep the town's textures.
class PanelTimer {
public:
    PanelTimer(Renderer& renderer, std::ostream& out) : m_Renderer(renderer), m_Out(out), m_Showing(Showing()) {}

    void operator()(const std::function<void()>& frame)
    {
        const double logic = WallMilliseconds(frame);
        const std::vector<std::string> before = std::exchange(m_Showing, Showing());
        // The panels that come back with a new town belong to its change of town, which is timed on its own.
        const bool isInTown = std::exchange(m_WasInTown, HasBooted()) && m_WasInTown;
        if (isInTown && !m_Showing.empty() && std::ranges::find(before, m_Showing.back()) == before.end())
            m_Opening = {m_Showing.back(), kOpeningFrames};

        if (m_Opening.framesLeft > 0) {
            const double drawing = WallMilliseconds([&] { m_Renderer.DrawFrame(); });
            m_Opening.longest = std::max(m_Opening.longest, logic + drawing);
            if (--m_Opening.framesLeft == 0)
                m_Out << fmt::format("{{\"panel\":\"{}\",\"ms\":{:.2f}}}\n", m_Opening.panel, m_Opening.longest);
        } else if (World::Frame() % kIdleFrames < kSettlingFrames) {
            m_Renderer.DrawFrame();
        }
    }

private:
    static constexpr int kOpeningFrames = 14;
    static constexpr int kIdleFrames = 30;

    struct Opening {
        std::string panel;
        int framesLeft = 0;
        double longest = 0;
    };

    static std::vector<std::string> Showing()
    {
        std::vector<std::string> names;
        for (const Ref<UIBase>& panel : UIPanelManager::Instance().ShowingPanels())
            names.push_back(panel->Object().Name());
        return names;
    }

    Renderer& m_Renderer;
    std::ostream& m_Out;
    std::vector<std::string> m_Showing;
    bool m_WasInTown = true;
    Opening m_Opening;
};

// The window must stay, so the rest of the script can take no shots.
void MeasurePanels(Call& call)
{
    Renderer& renderer = Screen(call.game);
    renderer.Capture();
    // In the game the town is on screen before a panel can open, so its own first drawing is no panel's.
    renderer.DrawFrame();
    call.game.RunFramesThrough(PanelTimer(renderer, call.out));
}

void MeasureMemory(Call& call)
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    call.out << fmt::format("{{\"mb\":{:.1f}}}\n", double(resident * sysconf(_SC_PAGESIZE)) / (1 << 20));
}

const Command kCrowd("crowd COUNT", FillStreets);
const Command kLogic("measure logic SECONDS with CUSTOMERS", MeasureLogic);
const Command kSave("measure save", MeasureSave);
const Command kTownChange("measure town INDEX", MeasureTownChange);
const Command kPanelOpenings("measure panels", MeasurePanels);
const Command kMemory("measure memory", MeasureMemory);

} // namespace
} // namespace playtest

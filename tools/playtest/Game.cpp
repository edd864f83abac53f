/*
 * Drives the game frame by frame on a clock that it moves itself, and turns what goes wrong into a
 * Failure. Step is the base: waits, taps and drags are made of it, and each one advances the
 * clock, runs the world through the frame runner and then looks for new faults. The log listener
 * only stores errors; CheckHealth throws them later, outside the logging call. Counts of known
 * faults are kept between looks, so that each look reports only what is new.
 */
#include "playtest/Game.h"

#include "data/Player.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Png.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Locale.h"
#include "engine/render/Renderer.h"
#include "playtest/Labels.h"
#include "playtest/Objects.h"
#include "town/Boot.h"
#include "tutorial/TutorialMgr.h"

#include <fmt/format.h>

namespace playtest {
namespace {

constexpr int kFrameRate = Application::kFrameRate;
constexpr double kBootPatience = 30;
constexpr int kDragFrames = 8;
// The finger rests before it lifts, so that a drag moves things by its length and flings nothing.
constexpr int kDragRestFrames = 12;

// A frame is no whole number of ticks, and the clocks must not drift from the frames.
TimeSpan LengthOfFrame(std::int64_t frame)
{
    // Each frame gets the difference of two rounded totals, so the rounding never adds up. With 10
    // ticks a second and 3 frames, the lengths would be 3, 3 and 4.
    return TimeSpan((frame + 1) * TimeSpan::kTicksPerSecond / kFrameRate -
                    frame * TimeSpan::kTicksPerSecond / kFrameRate);
}

} // namespace

Game::Game(const Options& options)
    : m_Application(Pelcro::kGameTitle), m_Clock(std::make_shared<ManualClock>(DateTime::Parse(options.clock))),
      m_Seed(options.seed), m_Journal(options.journal), m_KnownErrors(Log::CaughtCount()),
      m_KnownMissing(Assets::Missing().size()), m_FailOnLoggedErrors(options.failOnLoggedErrors),
      m_ErrorListener(Log::AddListener([this](Log::Kind kind, std::string_view message) {
          if (kind == Log::Kind::Error)
              m_LoggedErrors.emplace_back(message);
      }))
{
    Log::SetEnabled(false);
    // Clock, chance and language are in place before the prepare hook and the boot, since both may
    // read them.
    Clock::Use(m_Clock);
    Random::Seed(options.seed);
    Locale::Override(options.language);
    if (options.prepare)
        options.prepare();
    if (options.sound)
        Audio::OpenDevice();
    Pelcro::Boot();
    Step();
    WaitUntil(Pelcro::HasBooted, kBootPatience);
    if (options.skipTutorial)
        SkipTutorial();
}

Game::~Game()
{
    // The listener holds this object's address and must not outlive it.
    Log::RemoveListener(m_ErrorListener);
}

void Game::SkipTutorial()
{
    using namespace Pelcro;
    TutorialMgr& tutorial = TutorialMgr::Instance();
    tutorial.TutorialEnd();
    for (int step = 0; step < TutorialSteps::kEnd; ++step)
        TutorialMgr::IsDone(step) = true;
    Player().TutorialStepValue = TutorialSteps::kEnd;
    tutorial.m_CurrentTutorialStep = TutorialSteps::kEnd;
    tutorial.SaveEnable();
}

void Game::Step()
{
    // The clock moves first, so that the code inside the frame already sees the new time.
    m_Clock->Advance(LengthOfFrame(World::Frame()));
    m_FrameRunner([] { World::Step(1.0f / kFrameRate); });
    CheckHealth();
    if (World::Frame() % kFrameRate == 0)
        CheckLabelWords();
}

void Game::Wait(double seconds)
{
    // Rounds to whole frames, and a time of zero or less runs none.
    for (auto frames = std::llround(seconds * kFrameRate); frames > 0; --frames)
        Step();
}

void Game::WaitUntil(const std::function<bool()>& condition, double patience)
{
    // The condition is asked before the patience is looked at, so it may still come true on the
    // last frame, and no frame runs if it holds already.
    for (auto frames = std::llround(patience * kFrameRate); !condition(); --frames) {
        if (frames <= 0)
            throw Failure(fmt::format("still waiting after {} seconds", patience));
        Step();
    }
}

void Game::Away(double seconds)
{
    Application::SetFocus(false);
    // The time passes in one leap without focus and without frames; the step after it lets the
    // game respond to the return.
    m_Clock->Advance(TimeSpan::FromSeconds(seconds));
    Application::SetFocus(true);
    Step();
}

void Game::Close()
{
    Application::Close();
    CheckHealth();
}

void Game::Tap(std::string_view path)
{
    Tap(FindObject(path));
}

void Game::Tap(Target object)
{
    // A Ref rather than a plain reference, because the step after panning may destroy the object;
    // that is why it is tested again below.
    const Ref<SceneObject> aimed = *object;
    // What follows the town across the screen needs a frame to catch up with the camera.
    if (aimed->IsActiveInHierarchy() && PanTo(*aimed))
        Step();
    if (!aimed || !aimed->IsActiveInHierarchy())
        throw Failure((aimed ? aimed->Path() : "the object") + " is hidden");
    const std::optional<Vec2> point = FindTapPoint(*aimed);
    if (!point)
        throw Failure(fmt::format("{} is {}", aimed->Path(), DescribeObstacle(*aimed)));
    Tap(*point);
}

void Game::Tap(Vec2 point)
{
    // Press and release fall in separate frames, so that the game sees the finger down for a whole
    // frame.
    Input::Press(point);
    Step();
    Input::Release(point);
    Step();
}

void Game::Drag(Vec2 from, Vec2 to)
{
    Input::Press(from);
    Step();
    for (int frame = 1; frame <= kDragFrames + kDragRestFrames; ++frame) {
        // Frames 1 to 8 each cover an eighth of the way; from frame 9 to 20 the share is held at 1
        // and the finger rests on the end point.
        Input::Move(Mix(from, to, Clamp01(float(frame) / kDragFrames)));
        Step();
    }
    Input::Release(to);
    Step();
}

void Game::Shot(const std::filesystem::path& file)
{
    SavePng(OpenWindow(Window::Kind::Offscreen).Capture(), file);
    CheckHealth();
    CheckLabelWords();
    CheckLabelLooks();
}

void Game::CheckHealth()
{
    // The new count is stored before anything is thrown, so a missing asset is reported once. If 2
    // were known and there are now 5, the message lists the last three.
    if (const std::size_t known = std::exchange(m_KnownMissing, Assets::Missing().size()); known < m_KnownMissing)
        throw Failure(fmt::format("missing asset {}", fmt::join(std::span(Assets::Missing()).subspan(known), ", ")));
    if (std::exchange(m_KnownErrors, Log::CaughtCount()) < Log::CaughtCount())
        throw Failure("the engine caught an error");
    // The list is emptied as it is taken. Each error first uses up one that was expected, and only
    // the surplus can fail the run.
    for (const std::string& error : std::exchange(m_LoggedErrors, {})) {
        if (m_ErrorsExpected > 0)
            --m_ErrorsExpected;
        else if (m_FailOnLoggedErrors)
            throw Failure("the game logged an error: " + error);
    }
}

} // namespace playtest

#pragma once

#include "engine/platform/Application.h"
#include "engine/scene/Component.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class ManualClock;
}

namespace playtest {

using namespace engine;

// Something that a player would notice, or a step that cannot be carried out.
class Failure : public std::runtime_error {
    using runtime_error::runtime_error;
};

struct Options {
    std::uint64_t seed = 1;
    std::string language = "en";
    std::string clock = "2027-01-04T09:00:00";
    // Where the bot keeps its journal, if anywhere.
    std::filesystem::path journal;
    // Begins in free play, as SkipTutorial does.
    bool skipTutorial = false;
    // Opens the sound card. Without it the game is silent, and decodes no sound.
    bool sound = false;
    // Runs just before the game starts: the place for a test to put saves or stand-in services.
    std::function<void()> prepare;
    // Fails on an error that the game logs, such as a lookup that misses, unless it was expected. A unit test counts
    // them itself.
    bool failOnLoggedErrors = false;
};

// The real game without a window, on clocks that move only with its frames. There can be one in a process. Points are
// in screen space, y up, and whatever goes wrong throws Failure.
class Game {
public:
    // Starts the game on the present data folder, and runs it until it can be played.
    explicit Game(const Options& options = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Marks the whole tutorial as done and shows the HUD; nothing gets built or bought. It must be the first thing
    // done.
    void SkipTutorial();

    // Time.
    void Step();
    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& condition, double patience);
    void Away(double seconds);
    // The device's clocks, which frames move: the place to set the system's clock as a player can.
    ManualClock& Clocks() { return *m_Clock; }
    // From now on each frame is handed to `runner`, which must call it once: the place to time frames. Answers the
    // runner that it replaces.
    using FrameRunner = std::function<void(const std::function<void()>& frame)>;
    FrameRunner RunFramesThrough(FrameRunner runner) { return std::exchange(m_FrameRunner, std::move(runner)); }
    // As closing the window does.
    void Close();

    // Real touches. An object is named as FindObject takes it, and the camera pans to one of the town's first.
    void Tap(std::string_view path);
    void Tap(Target object);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);

    // Writes the picture even when a label then fails it.
    void Shot(const std::filesystem::path& file);
    Renderer& OpenWindow(Window::Kind kind) { return m_Application.OpenWindow(kind); }

    // The game may log so many more errors without failing. Ending answers how many of them have not come.
    void ExpectErrors(int count) { m_ErrorsExpected += count; }
    bool ExpectsErrors() const { return m_ErrorsExpected > 0; }
    int EndExpectingErrors() { return std::exchange(m_ErrorsExpected, 0); }

    std::uint64_t Seed() const { return m_Seed; }
    const std::filesystem::path& JournalFile() const { return m_Journal; }

private:
    // Fails on an error that the engine has caught, an unexpected one that the game has logged, or a missing asset.
    void CheckHealth();

    Application m_Application;
    std::shared_ptr<ManualClock> m_Clock;
    std::uint64_t m_Seed;
    std::filesystem::path m_Journal;
    FrameRunner m_FrameRunner = [](const auto& frame) { frame(); };
    int m_KnownErrors;
    std::size_t m_KnownMissing;
    bool m_FailOnLoggedErrors;
    int m_ErrorsExpected = 0;
    // Those that the game has logged since the last look.
    std::vector<std::string> m_LoggedErrors;
    int m_ErrorListener;
};

} // namespace playtest

/*
 * Runs the real application loop with SDL's dummy drivers and checks how it starts, ends and
 * reports the loss of focus. Run calls its argument once the game may start, and the frame
 * callbacks set there end the loop by a signal or a system event. The drivers are chosen before
 * the Application is made, because SDL reads these variables when it starts.
 */
#include "engine/platform/Application.h"

#include "engine/scene/Component.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>

using namespace engine;

namespace {

struct FocusLog : Component {
    void OnFocus(bool focused) override { changes.push_back(focused); }
    std::vector<bool> changes;
};

} // namespace

TEST(Application, RunsInRealTimeUntilASignalAndThenLosesTheFocusOnce)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto& log = World::Create("Log").Add<FocusLog>();
    const auto start = std::chrono::steady_clock::now();
    Application("Test").Run([&] {
        log.EveryFrame([] {
            if (World::Frame() == 7)
                std::raise(SIGTERM);
        });
    });
    EXPECT_EQ(World::Frame(), 7);
    // Seven frames at 30 a second have six gaps between them, which take 200 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    // Leaving the loop has already reported the loss, so Close must not add a second one.
    Application::Close();
    EXPECT_EQ(log.changes, std::vector{false});
}

TEST(Application, LosesTheFocusAtOnceWhenTheSystemEndsIt)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto& log = World::Create("Log").Add<FocusLog>();
    Application("Test").Run([&] {
        log.EveryFrame([&] {
            if (World::Frame() == 3) {
                SDL_Event ending{.type = SDL_APP_TERMINATING};
                SDL_PushEvent(&ending);
                // The system need not wait for the next frame.
                EXPECT_EQ(log.changes, std::vector{false});
            }
            // Only reached if the system event failed to end the loop at frame 3. It keeps the
            // test from running on forever.
            if (World::Frame() == 10)
                std::raise(SIGTERM);
        });
    });
    EXPECT_EQ(World::Frame(), 3);
    EXPECT_EQ(log.changes, std::vector{false});
}

TEST(Application, RefusesToStartWithoutADisplayOrBesideAnotherGame)
{
    // Earlier tests in the same process may have left the dummy driver set.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    Application application("Test");
    EXPECT_THROW(application.Run([] { FAIL() << "the game started"; }), std::runtime_error);
    // The first application is still alive here, even though its Run failed, and that keeps the
    // second one out.
    EXPECT_THROW(Application("Second"), std::runtime_error);
}

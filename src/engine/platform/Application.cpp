#include "engine/platform/Application.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/platform/Folders.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenHold.h"
#include "engine/scene/World.h"

#include <malloc.h>

#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>

namespace engine {
namespace {

using Steady = std::chrono::steady_clock;

constexpr auto kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / Application::kFrameRate;
// How long a hidden game sleeps before it looks whether a signal has come.
constexpr std::chrono::milliseconds kHiddenNap{500};
// A decoded picture is larger than this. Left to itself, the C library raises its own threshold after the first such
// picture is freed, and then keeps what later ones leave behind, above all in the heaps of the threads that decode
// ahead: some 13 MB after two town changes.
constexpr int kLargestHeapBlock = 1 << 20;

volatile std::sig_atomic_t stopRequested = 0;

void CatchStopSignals()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { stopRequested = 1; });
}

// Keeps frames on an even beat, and does not hurry to make up for one that was late.
class FramePacer {
public:
    // Sleeps until the next frame is due, and answers the seconds since the last one.
    float AwaitFrame()
    {
        std::this_thread::sleep_until(m_Due);
        const Steady::time_point now = Steady::now();
        m_Due = std::max(m_Due + kFrameTime, now);
        return std::chrono::duration<float>(now - std::exchange(m_Last, now)).count();
    }

private:
    Steady::time_point m_Due = Steady::now();
    Steady::time_point m_Last = m_Due - kFrameTime;
};

} // namespace

Application::Application(std::string title, std::string icon)
    : m_Title(std::move(title)), m_Icon(std::move(icon)), m_Lock(Folders::Data())
{
    if (m_Lock.IsHeldElsewhere())
        throw std::runtime_error("the game is already running with the saves in " + Folders::Data().string());
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
}

Application::~Application()
{
    Audio::CloseDevice();
}

Renderer& Application::OpenWindow(Window::Kind kind)
{
    if (!m_Renderer || kind != m_Kind) {
        m_Renderer.reset();
        m_Window.reset();
        m_Kind = kind;
        m_Window = std::make_unique<Window>(kind, m_Title);
        m_Renderer = std::make_unique<Renderer>(m_Window->Backend());
    }
    return *m_Renderer;
}

void Application::Run(const std::function<void()>& start)
{
    CatchStopSignals();
    Window::SetLastWords(Close);
    Renderer& renderer = OpenWindow(Window::Kind::Player);
    Window& window = *m_Window;
    if (const SpritePtr icon = m_Icon.empty() ? nullptr : Assets::Resolve<Sprite>(m_Icon))
        window.SetIcon(icon->Decode());
    Audio::OpenDevice();
    start();

    FramePacer pacer;
    while (true) {
        const float seconds = pacer.AwaitFrame();
        window.HandleEvents(window.IsVisible() ? std::chrono::milliseconds(0) : kHiddenNap);
        if (stopRequested || window.WasClosed())
            break;
        SetFocus(window.IsVisible());
        if (window.IsVisible()) {
            World::Step(seconds);
            if (!ScreenHold::IsHeld())
                renderer.DrawFrame();
        } else {
            // The time spent hidden is an absence, not one long frame.
            pacer = {};
        }
    }
    Close();
}

void Application::SetFocus(bool focused)
{
    if (!focused && World::HasFocus())
        Input::CancelTouches();
    if (focused != World::HasFocus())
        Audio::Backend().SetSuspended(!focused);
    World::SetFocus(focused);
}

} // namespace engine

#include "engine/platform/Application.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Folders.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenHold.h"
#include "engine/render/TextLayout.h"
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

// How often a box that waits on the player looks whether a signal has come.
constexpr std::chrono::milliseconds kAlertPatience{100};

volatile std::sig_atomic_t stopRequested = 0;
Application* running = nullptr;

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

// A box in the middle of the screen, as tall as its text: a heading, the text, and a button beneath.
class AlertBox {
public:
    AlertBox(const std::string& title, const std::string& text, const std::string& button)
    {
        constexpr float kTextWidth = kWidth - 2 * kMargin;
        const TextStyle titleStyle{.size = 38, .minSize = 20};
        const TextStyle textStyle{.size = 30, .minSize = 16, .align = TextAlign::Left, .lineSpacing = 1.1f};
        const float titleHeight = std::min(TextLayout::Measure(title, titleStyle, kTextWidth).y, kLongestTitle);
        const float textHeight = std::min(TextLayout::Measure(text, textStyle, kTextWidth).y, kLongestText);
        m_Title.Set(title, titleStyle, {kTextWidth, titleHeight});
        m_Text.Set(text, textStyle, {kTextWidth, textHeight});
        m_Label.Set(button, {.size = 34, .minSize = 16, .wrap = false}, kButtonSize - Vec2(16, 0));

        const float height = kMargin + titleHeight + kGap + textHeight + kGap + kButtonSize.y + kMargin;
        m_Box = Rect::Around(kScreenSize / 2.0f, {kWidth, height});
        m_TitleCorner = {m_Box.min.x + kMargin, m_Box.max.y - kMargin - titleHeight};
        m_TextCorner = {m_TitleCorner.x, m_TitleCorner.y - kGap - textHeight};
        m_Button = Rect::Around({m_Box.Centre().x, m_Box.min.y + kMargin + kButtonSize.y / 2}, kButtonSize);
    }

    bool IsOnButton(Vec2 point) const { return m_Button.Contains(point); }

    void Paint(Painter& painter) const
    {
        painter.FillRect(m_Box.Grown(Vec2(6)), kRim);
        painter.FillRect(m_Box, kPaper);
        painter.DrawText(m_Title, m_TitleCorner, {.color = kInk});
        painter.DrawText(m_Text, m_TextCorner, {.color = kInk});
        painter.FillRect(m_Button, kGreen);
        painter.DrawText(m_Label, m_Button.min + Vec2(8, 0), {.color = kPaper});
    }

private:
    static constexpr float kWidth = 640;
    static constexpr float kMargin = 36;
    static constexpr float kGap = 28;
    static constexpr float kLongestTitle = 140;
    static constexpr float kLongestText = 800;
    static constexpr Vec2 kButtonSize{220, 84};
    static constexpr Color kPaper{1, 0.97f, 0.9f, 1};
    static constexpr Color kRim{0.85f, 0.72f, 0.5f, 1};
    static constexpr Color kInk{0.33f, 0.22f, 0.14f, 1};
    static constexpr Color kGreen{0.36f, 0.7f, 0.24f, 1};

    TextLayout m_Title;
    TextLayout m_Text;
    TextLayout m_Label;
    Rect m_Box;
    Rect m_Button;
    Vec2 m_TitleCorner{};
    Vec2 m_TextCorner{};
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
    if (running == this)
        running = nullptr;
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
    running = this;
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

void Application::Alert(const std::string& title, const std::string& text, const std::string& button)
{
    if (!running || !running->m_Window || running->m_Kind != Window::Kind::Player)
        return;
    Window& window = *running->m_Window;
    Renderer& renderer = *running->m_Renderer;
    // The desktop's own boxes need fonts that an X server may not have, and cut the text at the first letter outside
    // ASCII: this one is drawn like the game's.
    Log::Catching("the alert", [&] {
        const AlertBox box(title, text, button);
        while (!stopRequested && !window.WasClosed()) {
            if (window.IsVisible())
                renderer.DrawFrame([&box](Painter& painter) { box.Paint(painter); });
            window.HandleEvents(kAlertPatience);
            if (const std::optional<Vec2> release = window.TakeRelease(); release && box.IsOnButton(*release))
                return;
        }
    });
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

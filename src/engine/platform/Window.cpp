/*
 * Opens the game's window through SDL and turns SDL's events into the game's input. Video has to
 * start before the window is made, and the window before its renderer. HandleEvents drains the
 * queue: mouse and finger positions are converted to the game's screen and passed to Input, while
 * closing and visibility are noted in the window. Separately, the last words can be spoken outside
 * that queue, when the system ends the program or the X server is lost.
 */
#include "engine/platform/Window.h"

#include "engine/assets/Bitmap.h"
#include "engine/input/Input.h"
#include "engine/platform/XServer.h"
#include "engine/render/backend/RenderBackend.h"
#include "engine/render/backend/SdlBackend.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// Other keys are ignored.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Back}, {SDLK_q, Key::Q},
                                                 {SDLK_w, Key::W},         {SDLK_e, Key::E},
                                                 {SDLK_c, Key::C},         {SDLK_BACKQUOTE, Key::Backquote}};

// Left free for the title bar, whose height nobody knows before the window exists.
constexpr int kFrameAllowance = 48;
// The window cannot be made smaller than this, and the smallest height also bounds its opening
// size.
constexpr int kSmallestWidth = 180;
constexpr int kSmallestHeight = 320;
// Marks a slot in m_Fingers that is free to be taken again.
constexpr std::int64_t kNoFinger = -1;

// One function is shared by the whole program, because the callbacks that use it know no window.
std::function<void()>& LastWords()
{
    static std::function<void()> lastWords;
    return lastWords;
}

void SayLastWords()
{
    if (LastWords())
        LastWords()();
}

// The system may end the program before the event is taken from the queue, so it is heard as it is sent.
int HearTheEnd(void*, SDL_Event* event)
{
    // The event still goes on to the queue, where Handle marks the window as closed.
    if (event->type == SDL_APP_TERMINATING)
        SayLastWords();
    return 0;
}

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

// Naming them keeps SDL from falling back on a driver that shows nothing. SDL_VIDEODRIVER still overrides it.
const char* Drivers(Window::Kind kind)
{
    if (kind == Window::Kind::Offscreen)
        return "offscreen,dummy";
    // X11 is tried first even in a Wayland session. Wayland is named only if its variable is set.
    return IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

PixelRect OpeningSize(Window::Kind kind)
{
    SDL_Rect desktop{};
    // Only the player's window is fitted to the desktop. Other kinds, or a desktop whose bounds
    // are unknown, get the game's own screen size.
    if (kind != Window::Kind::Player || SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return {0, 0, int(kScreenSize.x), int(kScreenSize.y)};
    // A desktop 1080 high leaves 1032 for the window; one 340 high would leave 292, which is
    // raised to 320.
    return Letterbox(desktop.w, std::max(desktop.h - kFrameAllowance, kSmallestHeight));
}

SDL_Window* Open(Window::Kind kind, const std::string& title)
{
    const PixelRect size = OpeningSize(kind);
    const Uint32 flags = kind == Window::Kind::Player ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height, flags | SDL_WINDOW_HIDDEN);
    if (!window)
        throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    return window;
}

} // namespace

Window::Video::Video(Kind kind)
{
    // The hints come before the start of the video system, which reads the choice of driver as it
    // starts.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, Drivers(kind));
    // SDL then installs no handlers of its own for interrupt and termination signals, and leaves
    // them to the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without this a tap would arrive twice, once as a finger and once as a mouse button.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // An idle game sits beside other work for hours: the first click counts, and the desktop carries on as usual.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A constructor that throws gets no destructor call, so the watch is added only after this has
    // succeeded.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("there is no display to open the window on ({})", SDL_GetError()));
    SDL_AddEventWatch(HearTheEnd, nullptr);
    // Asks for the driver that was really chosen, as the hint may have named several.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        XServer::OnLoss(SayLastWords);
}

Window::Video::~Video()
{
    SDL_DelEventWatch(HearTheEnd, nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Each member needs the one before it, so they must also be declared in this order.
Window::Window(Kind kind, const std::string& title)
    : m_Video(kind), m_Window(Open(kind, title), SDL_DestroyWindow), m_Backend(CreateSdlBackend(m_Window.get()))
{
    // Shown only now, because starting the renderer may replace the window.
    SDL_SetWindowMinimumSize(m_Window.get(), kSmallestWidth, kSmallestHeight);
    SDL_ShowWindow(m_Window.get());
    // SDL can begin with text input switched on, which the game's plain key presses do not need.
    SDL_StopTextInput();
}

Window::~Window() = default;

void Window::SetIcon(Bitmap icon)
{
    // The surface borrows the pixels of the icon, which therefore has to live until the surface is
    // freed. SDL keeps its own copy for the window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * int(sizeof(Pixel)), SDL_PIXELFORMAT_BGRA32);
    SDL_SetWindowIcon(m_Window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::SetLastWords(std::function<void()> lastWords)
{
    LastWords() = std::move(lastWords);
}

bool Window::HasDisplay()
{
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

void Window::HandleEvents(std::chrono::milliseconds patience)
{
    // Given no event to fill, SDL leaves the one that ended the wait in the queue for the loop
    // below. Without patience only what is already waiting is handled.
    if (patience.count() > 0)
        SDL_WaitEventTimeout(nullptr, int(patience.count()));
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

void Window::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: m_WasClosed = true; break;
    case SDL_WINDOWEVENT: HandleWindowChange(event.window.event); break;
    case SDL_MOUSEMOTION: Input::Move(MouseToScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
        // The clamp leaves a point unchanged only if it lies on the game's screen, so presses on
        // the bars around it are dropped. Releases and moves are not limited, since a drag may end
        // outside.
        if (const Vec2 point = MouseToScreen(event.button.x, event.button.y);
            event.button.button == SDL_BUTTON_LEFT && point == glm::clamp(point, Vec2(0), kScreenSize))
            Input::Press(point);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            m_Release = MouseToScreen(event.button.x, event.button.y);
            Input::Release(*m_Release);
        }
        break;
    case SDL_MOUSEWHEEL: Input::TurnWheel(event.wheel.preciseY); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    case SDL_KEYDOWN:
        // Holding a key down counts as one press.
        for (const auto& [code, key] : kKeys)
            if (event.key.keysym.sym == code && !event.key.repeat)
                Input::PressKey(key);
        break;
    default: break;
    }
}

void Window::HandleWindowChange(int change)
{
    // Maximizing counts as showing, since a minimized window can return that way.
    switch (change) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: m_IsVisible = false; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: m_IsVisible = true; break;
    default: break;
    }
}

void Window::HandleFinger(const SDL_Event& event)
{
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Touchpads report fingers too, but theirs are not positions on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // A new finger takes the first free slot and the others look for their own. If A and B hold 0
    // and 1 and A lifts, the next finger gets 0 while B stays 1, so a finger's number never
    // changes during its touch.
    auto slot = std::ranges::find(m_Fingers, event.type == SDL_FINGERDOWN ? kNoFinger : touch.fingerId);
    // Inserting may move the elements, so the returned position replaces the old one.
    if (slot == m_Fingers.end())
        slot = m_Fingers.insert(slot, kNoFinger);
    const int finger = int(slot - m_Fingers.begin());
    // SDL gives a finger's place as a share of the window, from 0 to 1.
    const Vec2 point = ToScreen({touch.x, touch.y});
    if (event.type == SDL_FINGERDOWN) {
        *slot = touch.fingerId;
        Input::Press(point, finger);
    } else if (event.type == SDL_FINGERUP) {
        *slot = kNoFinger;
        m_Release = point;
        Input::Release(point, finger);
    } else {
        Input::Move(point, finger);
    }
}

Vec2 Window::ToScreen(Vec2 share) const
{
    int width = 0, height = 0;
    SDL_GetWindowSize(m_Window.get(), &width, &height);
    const PixelRect screen = Letterbox(width, height);
    // Take a window of 1000 by 800 whose screen is 600 by 800 and starts at x = 200. The share
    // (0.5, 0.25) is the point (500, 200), which lies at (0.5, 0.25) within the screen. A point on
    // the bars falls below 0 or above 1.
    const Vec2 within = (share * Vec2(width, height) - Vec2(screen.x, screen.y)) / Vec2(screen.width, screen.height);
    // SDL counts downwards from the top and the game upwards from the bottom, so 0.25 becomes 0.75
    // of the height.
    return Vec2(within.x, 1 - within.y) * kScreenSize;
}

Vec2 Window::MouseToScreen(int x, int y) const
{
    int width = 0, height = 0;
    SDL_GetWindowSize(m_Window.get(), &width, &height);
    // Mouse positions come in the units of the window's size, not in the pixels of a dense
    // display, so dividing by that size gives the share that fingers have.
    return ToScreen(Vec2(x, y) / Vec2(width, height));
}

} // namespace engine

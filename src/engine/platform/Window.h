#pragma once

#include "engine/core/Geometry.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace engine {

class RenderBackend;
struct Bitmap;

// The desktop window that stands in for the phone's screen. It turns the mouse and real fingers into Input's touches.
class Window {
public:
    enum class Kind {
        // Resizable, and opened as large as fits the display.
        Player,
        // On the display at exactly the screen's size, for measuring.
        Fixed,
        // The screen's size and never shown. It needs no display.
        Offscreen,
    };

    // Throws, with one line for the player, when there is no display to open it on.
    Window(Kind kind, const std::string& title);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    static bool HasDisplay();
    // What must be done before the program is ended from outside: when the system ends it, or when the display that it
    // shows on goes away. Either may come in the middle of a frame.
    static void SetLastWords(std::function<void()> lastWords);

    RenderBackend& Backend() { return *m_Backend; }
    void SetIcon(Bitmap icon);

    // Handles what has happened since the last call, first sleeping up to `patience` if nothing has.
    void HandleEvents(std::chrono::milliseconds patience = {});
    // False while minimised or hidden. The keyboard's focus does not matter.
    bool IsVisible() const { return m_IsVisible; }
    bool WasClosed() const { return m_WasClosed; }
    // Where the last left click or finger that was lifted since the last call was lifted, on the screen, if any. For a
    // box that the program waits on without the world, which would take the touches.
    std::optional<Vec2> TakeRelease() { return std::exchange(m_Release, std::nullopt); }

private:
    // Keeps SDL's video running, and picks its driver.
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    void HandleFinger(const SDL_Event& event);
    // From a share of the window's width and height, measured from its top left.
    Vec2 ToScreen(Vec2 share) const;
    Vec2 MouseToScreen(int x, int y) const;

    Video m_Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    std::unique_ptr<RenderBackend> m_Backend;
    // The system's ids of the fingers that are down, by our own finger number.
    std::vector<std::int64_t> m_Fingers;
    bool m_IsVisible = true;
    bool m_WasClosed = false;
    std::optional<Vec2> m_Release;
};

} // namespace engine

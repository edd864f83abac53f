#pragma once

#include "engine/core/Geometry.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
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

    // Tells the player something that ends the game, in a box of the desktop's own over the game's window, and
    // waits until it is closed. Without the player's window, as in tests, nothing is shown.
    static void Alert(const std::string& text);

    RenderBackend& Backend() { return *m_Backend; }
    void SetIcon(Bitmap icon);

    // Handles what has happened since the last call, first sleeping up to `patience` if nothing has.
    void HandleEvents(std::chrono::milliseconds patience = {});
    // False while minimised or hidden. The keyboard's focus does not matter.
    bool IsVisible() const { return m_IsVisible; }
    bool WasClosed() const { return m_WasClosed; }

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
};

} // namespace engine

#pragma once

#include "engine/platform/InstanceLock.h"
#include "engine/platform/Window.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Renderer;

// The program around the world: its window, its focus and the beat of its frames. The window opens when it is first
// needed, so whoever steps the world by hand and never draws needs none.
class Application {
public:
    static constexpr int kFrameRate = 30;

    // Throws if another game is using the data folder. The icon is a picture, as "bundle/name".
    explicit Application(std::string title, std::string icon = {});
    ~Application();

    // Opens a window of that kind in place of any other, and answers what draws into it. Throws without a display.
    Renderer& OpenWindow(Window::Kind kind);

    // Opens the window and the sound card, starts the game, and runs frames in real time until the window is closed or
    // a signal asks to stop.
    void Run(const std::function<void()>& start);

    // Tells the player something that ends the game, in the game's own window with its own letters, and waits until its
    // button is tapped, the window is closed or a signal asks to stop. Without the player's window, as in tests,
    // nothing is shown.
    static void Alert(const std::string& title, const std::string& text, const std::string& button);

    // Losing the focus also ends the touches under way and holds the sound.
    static void SetFocus(bool focused);
    // The game saves when it loses the focus. If it has none it has saved already, and is not told again.
    static void Close() { SetFocus(false); }

private:
    std::string m_Title;
    std::string m_Icon;
    Window::Kind m_Kind{};
    InstanceLock m_Lock;
    std::unique_ptr<Window> m_Window;
    std::unique_ptr<Renderer> m_Renderer;
};

} // namespace engine

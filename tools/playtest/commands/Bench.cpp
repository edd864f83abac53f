#include "engine/render/Renderer.h"
#include "playtest/Script.h"

#include <fmt/format.h>

#include <chrono>
#include <ostream>

namespace playtest {
namespace {

// Times whole frames, logic and drawing, one straight after another.
void Bench(Call& call)
{
    std::vector<double> times(std::max(call.Count(0), 1));
    Renderer& renderer = call.game.OpenWindow(Window::HasDisplay() ? Window::Kind::Fixed : Window::Kind::Offscreen);
    // A player's window has long had the textures that this makes.
    renderer.Capture();
    for (double& milliseconds : times) {
        const auto start = std::chrono::steady_clock::now();
        call.game.Step();
        renderer.DrawFrame();
        milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(times);
    call.out << fmt::format("{{\"median_ms\":{:.2f},\"p99_ms\":{:.2f}}}\n", times[times.size() / 2],
                            times[times.size() * 99 / 100]);
}

const Command kBench("bench FRAMES", Bench);

} // namespace
} // namespace playtest

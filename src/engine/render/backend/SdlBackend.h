#pragma once

#include <memory>
#include <string_view>

struct SDL_Window;

namespace engine {

class RenderBackend;

// Draws into a window with SDL's renderer: OpenGL where a graphics card draws it, else in software. Throws if neither
// starts.
std::unique_ptr<RenderBackend> CreateSdlBackend(SDL_Window* window);

// Whether to draw in software where SDL would draw with OpenGL. OpenGL that a rasteriser on the processor stands in
// for, as on a computer without graphics drivers, costs several times what our own drawing in software does; but a
// renderer that the player names (SDL_RENDER_DRIVER) is kept. `named` is that name, if any, and `openGl` the name that
// OpenGL gives its renderer.
bool PrefersSoftware(const char* named, std::string_view openGl);

} // namespace engine

#pragma once

#include <memory>

struct SDL_Window;

namespace engine {

class RenderBackend;

// Draws into a window with SDL's renderer: OpenGL where there is any, else in software. Throws if neither starts.
std::unique_ptr<RenderBackend> CreateSdlBackend(SDL_Window* window);

} // namespace engine

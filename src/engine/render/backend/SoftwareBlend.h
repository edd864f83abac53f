#pragma once

#include "engine/render/backend/RenderBackend.h"

namespace engine {

// Rows of 32-bit pixels with the alpha in the top byte, owned by someone else.
struct PixelRows {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    // From one row to the next, in pixels.
    int stride = 0;
};

// Lays a smoothed, tinted picture over an opaque screen. SDL's software renderer takes a third of a frame over a dimmed
// background or a turning halo. The clip must lie within the screen.
void BlendQuad(const PixelRows& screen, const PixelRect& clip, const PixelRows& picture, const PixelQuad& quad);

// Lays triangles of their vertices' colours over an opaque screen. The software renderer's triangles cost it the whole
// box around each, so a mask with a hole, whose outer triangles reach past the screen, took it half a frame. Triangles
// that share an edge share its pixels without doubling them. The clip must lie within the screen.
void BlendTriangles(const PixelRows& screen, const PixelRect& clip, std::span<const PixelVertex> vertices,
                    std::span<const int> indices);

} // namespace engine

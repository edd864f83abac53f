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

// What a drawn pixel does to the one below it: hides it, lies over it as far as it is opaque, or adds its light to it.
enum class Laying { Cover, Over, Add };

// Where an upright picture lands, in whole pixels before the clip, and which ways it is mirrored.
struct UprightPlace {
    PixelRect pixels;
    bool isMirroredAcross = false;
    bool isMirroredDown = false;
};

// Lays the whole of a picture, smoothed and tinted, upright on an opaque screen, or the tint alone when the picture has
// no pixels. Each screen row meets one pair of texel rows and each column one pair of texel columns, so that the screen
// is walked a row at a time without a texel's place being reckoned twice. The picture's edges are its own, however far
// its rows run on. The clip must lie within the screen.
void BlendUpright(const PixelRows& screen, const PixelRect& clip, const PixelRows& picture, const UprightPlace& place,
                  const std::array<std::uint8_t, 4>& tint, Laying laying);

// Lays a smoothed, tinted picture, turned any way, over an opaque screen or adding its light to it. SDL's software
// renderer takes a third of a frame over a turning halo. The clip must lie within the screen.
void BlendQuad(const PixelRows& screen, const PixelRect& clip, const PixelRows& picture, const PixelQuad& quad,
               Laying laying = Laying::Over);

// Lays triangles of their vertices' colours, or of a smoothed picture tinted by them, over an opaque screen or adding
// their light to it. The software renderer's triangles cost it the whole box around each, so a mask with a hole, whose
// outer triangles reach past the screen, took it half a frame. Triangles that share an edge share its pixels without
// doubling them. The clip must lie within the screen.
void BlendTriangles(const PixelRows& screen, const PixelRect& clip, std::span<const PixelVertex> vertices,
                    std::span<const int> indices, const PixelRows& picture = {}, Laying laying = Laying::Over);

} // namespace engine

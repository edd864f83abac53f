#pragma once

#include "engine/assets/Bitmap.h"

#include <array>
#include <memory>
#include <span>

namespace engine {

enum class Blend;

// Real pixels of the window, from its top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// The largest part of a surface that has the screen's proportions, in its middle.
PixelRect Letterbox(int width, int height);

// Both position and texture coordinates have y down.
struct PixelVertex {
    Vec2 position{};
    std::array<std::uint8_t, 4> rgba{};
    Vec2 uv{};
};

// A parallelogram of one colour: the texture part's top left, top right, bottom right and bottom left.
using PixelQuad = std::array<PixelVertex, 4>;

// A picture that the backend can draw. It must outlast the frames that draw it, and not the backend.
class Texture {
public:
    virtual ~Texture() = default;
    virtual void Update(int x, int y, const Bitmap& patch) = 0;
};

// All that drawing needs of the machine.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual std::unique_ptr<Texture> CreateTexture(const Bitmap& bitmap) = 0;
    // One whose pixels mean nothing until they are updated, for pages that fill a part at a time.
    virtual std::unique_ptr<Texture> CreateBlankTexture(int width, int height) = 0;

    // Clears the frame, and says where in it the game's screen lies.
    virtual PixelRect BeginFrame(Pixel background) = 0;
    virtual void SetClip(const PixelRect& clip) = 0;
    // Without a texture they draw in the vertices' colours alone.
    virtual void DrawQuad(Texture* texture, const PixelQuad& quad, Blend blend) = 0;
    virtual void DrawTriangles(Texture* texture, std::span<const PixelVertex> vertices, std::span<const int> indices,
                               Blend blend) = 0;

    // The game's screen as drawn so far. After Present there is nothing left to read.
    virtual Bitmap ReadScreen() = 0;
    virtual void Present() = 0;
};

} // namespace engine

#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <limits>
#include <span>
#include <vector>

namespace engine {

class GlyphAtlas;
class RenderBackend;
class SpriteTextures;
class TextLayout;
class Texture;
struct PlacedGlyph;
struct SpriteTexture;

enum class Blend { Normal, Additive };

// How a picture is coloured. A grey picture loses its own colours first and is tinted afterwards.
struct Paint {
    Color tint{1, 1, 1, 1};
    bool grey = false;
    Blend blend = Blend::Normal;
};

// A corner of a triangle. Picture coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
struct Vertex {
    Vec2 position{};
    Vec2 uv{};
    Color color{1, 1, 1, 1};
};

// How laid-out text is coloured. None of it moves the layout, so it may change every frame for free.
struct TextPaint {
    Color color{1, 1, 1, 1};
    Color outlineColor{0, 0, 0, 1};
    // How far the outline reaches beyond the letters, at the style's own size. A tenth of the size looks right.
    float outline = 0;
    // Only this many characters are drawn, each where it stands in the whole text.
    int reveal = std::numeric_limits<int>::max();
    // Moves each character, given its index and how far across the text's width it stands (0 to 1).
    std::function<Vec2(int index, float across)> offset;
};

// Draws pictures, meshes and text in the local space of whatever is being drawn, y up. What falls off the screen is
// skipped and the rest is batched, so callers simply draw back to front. An absent sprite draws nothing.
class Painter {
public:
    // Local space. The view (the camera's, or none for the screen's own layer) is applied on top of it.
    void SetTransform(const Affine& localToWorld);
    // Fades everything drawn from here on, for groups that fade as one.
    void SetOpacity(float opacity) { m_Opacity = opacity; }
    float Opacity() const { return m_Opacity; }

    // Limits drawing to the screen bounds of a local rectangle, within the clips already pushed.
    void PushClip(const Rect& area);
    void PopClip();
    bool IsVisible(const Rect& area) const;

    void DrawSprite(const SpritePtr& sprite, const Rect& place, const Paint& paint = {});
    // `part` is in picture coordinates. Parts that share an edge, as those of a nine-slice do, leave no seam.
    void DrawSpritePart(const SpritePtr& sprite, const Rect& part, const Rect& place, const Paint& paint = {});
    void FillRect(const Rect& place, const Color& color);
    // Three indices a triangle. Edges are not smoothed: let the picture or a rim of clear vertices do that.
    void DrawMesh(const SpritePtr& sprite, std::span<const Vertex> vertices, std::span<const int> indices,
                  const Paint& paint = {});
    void FillMesh(std::span<const Vertex> vertices, std::span<const int> indices, const Paint& paint = {});
    // `origin` is the bottom left of the box that the text was laid out in.
    void DrawText(const TextLayout& layout, Vec2 origin, const TextPaint& paint = {});

private:
    friend class Renderer;

    // How a text's ems map to the atlas's pixels in this frame.
    struct GlyphScale {
        float pixelsPerUnit;
        // The glyphs are as large as on screen and upright, so they can sit exactly on its pixels.
        bool isExact;
    };

    // `frame` counts the frames drawn, each of which may be drawn more than once.
    Painter(RenderBackend& backend, SpriteTextures& textures, GlyphAtlas& glyphs, const Rect& screen,
            std::int64_t frame);
    void SetView(const Affine& worldToScreen);
    void ApplyClip();
    bool IsVisible(std::span<const Vertex> vertices, std::span<const int> indices) const;

    void DrawQuad(Texture* texture, const Affine& toPixels, const Rect& place, const Rect& part, const Paint& paint);
    void DrawTriangles(const SpriteTexture& texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       const Paint& paint);
    // Drawn at no size, as something that pops up starts.
    bool IsFolded() const;
    GlyphScale ChooseGlyphScale(const TextLayout& layout) const;
    void DrawGlyph(const PlacedGlyph& glyph, Vec2 pen, GlyphScale scale, float outline, const Color& color);

    RenderBackend& m_Backend;
    SpriteTextures& m_Textures;
    GlyphAtlas& m_Glyphs;
    std::int64_t m_Frame;
    // Pixels are the window's real ones, y down.
    Affine m_ScreenToPixels;
    Affine m_WorldToPixels;
    Affine m_LocalToPixels;
    std::vector<Rect> m_Clips;
    float m_Opacity = 1;
};

} // namespace engine

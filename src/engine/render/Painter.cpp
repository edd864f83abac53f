/*
 * Turns local-space rectangles and meshes into coloured pixel vertices for the backend, dropping
 * what is clear or outside the current clip. Points pass from local to world to screen to window
 * pixels. SetView must therefore come before SetTransform, which folds the view into the one
 * matrix that all later drawing and clipping use. Sprites and textured meshes first work out how
 * many pixels the whole picture would span, and ask the textures for a picture to suit.
 */
#include "engine/render/Painter.h"

#include "engine/render/SpriteTextures.h"

#include <stdexcept>

namespace engine {
namespace {

constexpr Rect kWholePicture{{0, 0}, {1, 1}};

PixelVertex ToPixelVertex(Vec2 position, Vec2 uv, Pixel color)
{
    // Picture coordinates run upwards and the backend's downwards, so a v of 0 at the bottom
    // becomes 1.
    return {position, {color.r, color.g, color.b, color.a}, {uv.x, 1 - uv.y}};
}

// How many pixels the whole picture would span, judged by the first triangle that has any area in it.
Vec2 PictureExtent(std::span<const Vertex> vertices, std::span<const int> indices, const Affine& toPixels)
{
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        const Affine inPicture{b.uv - a.uv, c.uv - a.uv};
        if (inPicture.IsFlat())
            continue;
        // Undoes the triangle's picture mapping, then applies its placing. Half a picture's width
        // drawn 100 pixels wide gives an extent 200 pixels wide.
        const Affine pictureToPixels =
            toPixels * Affine{b.position - a.position, c.position - a.position} * inPicture.Inverse();
        return {glm::length(pictureToPixels.x), glm::length(pictureToPixels.y)};
    }
    return Vec2(std::numeric_limits<float>::max());
}

void CheckIndices(std::span<const int> indices, std::size_t vertexCount)
{
    // The cast turns a negative index into a huge one, so a single comparison catches both ends of
    // the range.
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [&](int i) { return std::size_t(i) >= vertexCount; }))
        throw std::out_of_range("a mesh's indices do not make triangles of its vertices");
}

} // namespace

Painter::Painter(RenderBackend& backend, SpriteTextures& textures, GlyphAtlas& glyphs, const Rect& screen,
                 std::int64_t frame)
    : m_Backend(backend), m_Textures(textures), m_Glyphs(glyphs), m_Frame(frame),
      m_ScreenToPixels(Affine::From({screen.min.x, screen.max.y}, 0, screen.Size() / kScreenSize * Vec2(1, -1))),
      m_Clips{screen}
{
    ApplyClip();
}

// Also forgets whatever the last drawable left behind.
void Painter::SetView(const Affine& worldToScreen)
{
    // m_LocalToPixels still holds the former view until SetTransform is called.
    m_WorldToPixels = m_ScreenToPixels * worldToScreen;
    m_Opacity = 1;
    while (m_Clips.size() > 1)
        PopClip();
}

void Painter::SetTransform(const Affine& localToWorld)
{
    m_LocalToPixels = m_WorldToPixels * localToWorld;
}

void Painter::PushClip(const Rect& area)
{
    // A turned area clips to its upright bounding box. Rounding comes before ApplyClip's casts to
    // int, so an edge at 10.6 becomes 11, not 10.
    const Rect clip = m_Clips.back().Intersection(m_LocalToPixels.Bounds(area));
    m_Clips.push_back({glm::round(clip.min), glm::round(clip.max)});
    ApplyClip();
}

void Painter::PopClip()
{
    if (m_Clips.size() == 1)
        throw std::logic_error("there is no clip to pop");
    m_Clips.pop_back();
    ApplyClip();
}

void Painter::ApplyClip()
{
    // Under an empty clip nothing is visible, so nothing reaches the backend.
    if (const Rect& clip = m_Clips.back(); !clip.IsEmpty())
        m_Backend.SetClip({int(clip.min.x), int(clip.min.y), int(clip.Size().x), int(clip.Size().y)});
}

bool Painter::IsFolded() const
{
    // The determinant is zero as soon as either axis is scaled to nothing.
    return m_LocalToPixels.x.x * m_LocalToPixels.y.y - m_LocalToPixels.x.y * m_LocalToPixels.y.x == 0;
}

bool Painter::IsVisible(const Rect& area) const
{
    // A mirrored place, say from x 10 to -10, is put in order for this test only; DrawQuad still
    // gets it mirrored.
    const Rect upright{glm::min(area.min, area.max), glm::max(area.min, area.max)};
    return m_Opacity > 0 && m_LocalToPixels.Bounds(upright).Overlaps(m_Clips.back());
}

void Painter::DrawSprite(const SpritePtr& sprite, const Rect& place, const Paint& paint)
{
    DrawSpritePart(sprite, kWholePicture, place, paint);
}

void Painter::DrawSpritePart(const SpritePtr& sprite, const Rect& part, const Rect& place, const Paint& paint)
{
    if (!sprite)
        return;
    // Tested ahead of IsVisible, which also fails at zero opacity and would return before the
    // sprite is announced.
    if (paint.tint.a <= 0 || m_Opacity <= 0 || IsFolded()) {
        // It is about to pop or fade in, if it is ever to be seen.
        m_Textures.Expect(sprite);
        return;
    }
    if (!IsVisible(place))
        return;
    const Vec2 scale{glm::length(m_LocalToPixels.x), glm::length(m_LocalToPixels.y)};
    // A quarter of the picture's width drawn 100 pixels wide makes the whole 400. The abs covers
    // mirrored places.
    const Vec2 extent = glm::abs(place.Size() * scale / part.Size());
    // A picture that is still to be decoded is drawn once it is, before the frame is shown.
    if (const SpriteTexture& found = m_Textures.Find(sprite, paint.grey, extent); found.texture)
        DrawQuad(found.texture, m_LocalToPixels, place, {found.part.At(part.min), found.part.At(part.max)}, paint);
}

void Painter::FillRect(const Rect& place, const Color& color)
{
    if (color.a > 0 && IsVisible(place))
        DrawQuad(nullptr, m_LocalToPixels, place, kWholePicture, {color});
}

void Painter::DrawMesh(const SpritePtr& sprite, std::span<const Vertex> vertices, std::span<const int> indices,
                       const Paint& paint)
{
    // IsVisible also checks the indices, which PictureExtent then uses unguarded.
    if (sprite && IsVisible(vertices, indices)) {
        const SpriteTexture& found =
            m_Textures.Find(sprite, paint.grey, PictureExtent(vertices, indices, m_LocalToPixels));
        if (found.texture)
            DrawTriangles(found, vertices, indices, paint);
    }
}

void Painter::FillMesh(std::span<const Vertex> vertices, std::span<const int> indices, const Paint& paint)
{
    if (IsVisible(vertices, indices))
        DrawTriangles({}, vertices, indices, paint);
}

bool Painter::IsVisible(std::span<const Vertex> vertices, std::span<const int> indices) const
{
    CheckIndices(indices, vertices.size());
    if (indices.empty())
        return false;
    // Indices that are present and checked prove there is at least one vertex, so front() is
    // valid.
    Rect bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    return IsVisible(bounds);
}

void Painter::DrawQuad(Texture* texture, const Affine& toPixels, const Rect& place, const Rect& part,
                       const Paint& paint)
{
    const Pixel color = Pixel::From(paint.tint.WithAlpha(paint.tint.a * m_Opacity));
    // The same choice of edges serves place and part, which keeps each corner with its own picture
    // coordinate.
    const auto corner = [&](Vec2 Rect::*x, Vec2 Rect::*y) {
        return ToPixelVertex(toPixels * Vec2((place.*x).x, (place.*y).y), {(part.*x).x, (part.*y).y}, color);
    };
    m_Backend.DrawQuad(texture,
                       {corner(&Rect::min, &Rect::max), corner(&Rect::max, &Rect::max), corner(&Rect::max, &Rect::min),
                        corner(&Rect::min, &Rect::min)},
                       paint.blend);
}

void Painter::DrawTriangles(const SpriteTexture& texture, std::span<const Vertex> vertices,
                            std::span<const int> indices, const Paint& paint)
{
    const Color tint = paint.tint.WithAlpha(paint.tint.a * m_Opacity);
    std::vector<PixelVertex> placed;
    placed.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
        // Clamping keeps the mesh within its own part of a texture that other pictures may share.
        placed.push_back(ToPixelVertex(m_LocalToPixels * vertex.position,
                                       texture.part.At(glm::clamp(vertex.uv, 0.0f, 1.0f)),
                                       Pixel::From(vertex.color * tint)));
    }
    // The placed vertices keep their order, so the caller's indices still fit.
    m_Backend.DrawTriangles(texture.texture, placed, indices, paint.blend);
}

} // namespace engine

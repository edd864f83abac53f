#include "engine/render/Painter.h"

#include "engine/render/TextLayout.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/GlyphAtlas.h"

#include <utility>

namespace engine {
namespace {

// In ems: an inline icon's side, and the height of its middle, which is that of a capital's.
constexpr float kIconSize = 1.15f;
constexpr float kIconMiddle = 0.35f;
// Text on the move may be stretched by this much before it takes the glyphs of twice the size.
constexpr float kMostStretch = 1.2f;
// Below this many pixels to the em there is nothing to read.
constexpr float kSmallestSize = 1;

bool IsNear(float a, float b)
{
    return std::abs(a - b) <= 1e-4f * std::abs(b);
}

Rect IconPlace(const Sprite& icon, const PlacedGlyph& glyph, Vec2 pen)
{
    const Vec2 shape = icon.Size() / std::max(icon.Size().x, icon.Size().y);
    return Rect::Around(pen + Vec2(glyph.advance / 2, kIconMiddle * glyph.size), shape * kIconSize * glyph.size);
}

} // namespace

void Painter::DrawText(const TextLayout& layout, Vec2 origin, const TextPaint& paint)
{
    const TextLayout::Result& text = layout.Arranged();
    const Rect bounds{origin + text.corner, origin + text.corner + text.size};
    if (text.glyphs.empty() || paint.color.a <= 0 || !IsVisible(bounds.Grown(Vec2(text.fittedSize))))
        return;

    const GlyphScale scale = ChooseGlyphScale(layout);
    const auto forEachShown = [&](auto draw) {
        for (const PlacedGlyph& glyph : text.glyphs) {
            if (glyph.index >= paint.reveal)
                break;
            Vec2 pen = origin + glyph.position;
            if (paint.offset)
                pen += paint.offset(glyph.index, (pen.x + glyph.advance / 2 - bounds.min.x) / text.size.x);
            draw(glyph, pen);
        }
    };

    // All outlines go first, so that none cuts into the letter before it.
    if (paint.outline > 0 && paint.outlineColor.a > 0) {
        const float outline = paint.outline * text.fittedSize / layout.m_Style.size;
        const Color color = paint.outlineColor.WithAlpha(paint.outlineColor.a * paint.color.a);
        forEachShown([&](const PlacedGlyph& glyph, Vec2 pen) {
            if (!glyph.icon)
                DrawGlyph(glyph, pen, scale, outline, color);
        });
    }
    forEachShown([&](const PlacedGlyph& glyph, Vec2 pen) {
        if (!glyph.icon)
            DrawGlyph(glyph, pen, scale, 0, glyph.color ? *glyph.color * kWhite.WithAlpha(paint.color.a) : paint.color);
        else if (const SpritePtr icon = TextLayout::Icon(glyph.icon))
            DrawSprite(icon, IconPlace(*icon, glyph, pen), {kWhite.WithAlpha(paint.color.a)});
    });
}

// Text at rest gets glyphs of its very size. While it grows, shrinks or is turned, it makes do with the window's own
// scale times a power of two, or every frame of a tween would fill the atlas with another set.
Painter::GlyphScale Painter::ChooseGlyphScale(const TextLayout& layout) const
{
    const float scale = glm::length(m_LocalToPixels.y);
    if (layout.m_DrawnFrame != m_Frame) {
        layout.m_ScaleBefore = std::exchange(layout.m_DrawnScale, scale);
        layout.m_DrawnFrame = m_Frame;
    }
    const bool isAtRest = IsNear(layout.m_ScaleBefore, scale);
    const bool isUpright = m_LocalToPixels.x.y == 0 && m_LocalToPixels.y.x == 0 && m_LocalToPixels.y.y < 0 &&
                           std::abs(m_LocalToPixels.x.x - scale) < 0.01f * scale;
    if (isAtRest && isUpright)
        return {scale, true};

    float stepped = -m_ScreenToPixels.y.y;
    if (scale < stepped / 2)
        stepped /= 2;
    while (stepped * kMostStretch < scale)
        stepped *= 2;
    return {stepped, isUpright && IsNear(stepped, scale)};
}

void Painter::DrawGlyph(const PlacedGlyph& glyph, Vec2 pen, GlyphScale scale, float outline, const Color& color)
{
    if (glyph.size * scale.pixelsPerUnit < kSmallestSize ||
        !IsVisible(Rect::Around(pen, Vec2(3 * glyph.size + 2 * outline))))
        return;
    if (glyph.size * scale.pixelsPerUnit > GlyphAtlas::kLargestSize)
        scale = {GlyphAtlas::kLargestSize / glyph.size, false};

    // From the atlas's pixels, measured from the pen, to the window's.
    Affine toPixels = m_LocalToPixels * Affine::From(pen, 0, Vec2(1 / scale.pixelsPerUnit));
    int phase = 0;
    if (scale.isExact) {
        const float steps = std::round(toPixels.origin.x * Font::kPhases);
        const float column = std::floor(steps / Font::kPhases);
        phase = int(steps - column * Font::kPhases);
        toPixels = {{1, 0}, {0, -1}, {column, std::round(toPixels.origin.y)}};
    }

    const GlyphAtlas::Entry& entry =
        m_Glyphs.Find(glyph.character, glyph.size * scale.pixelsPerUnit, outline * scale.pixelsPerUnit, phase);
    if (!entry.page)
        return;
    const Vec2 size(entry.place.width, entry.place.height);
    const Vec2 corner(entry.left, entry.top - entry.place.height);
    const Vec2 onPage(entry.place.x, GlyphAtlas::kPageSize - entry.place.y - entry.place.height);
    constexpr float kPage = GlyphAtlas::kPageSize;
    DrawQuad(entry.page, toPixels, {corner, corner + size}, {onPage / kPage, (onPage + size) / kPage}, {color});
}

} // namespace engine

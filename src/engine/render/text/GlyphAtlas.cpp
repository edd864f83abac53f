#include "engine/render/text/GlyphAtlas.h"

#include "engine/render/text/Font.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kSparePages = 2;
constexpr int kShelfStep = 8;
// Sizes and outlines closer than one step of a pixel share their glyphs.
constexpr float kStepsPerPixel = 4;
// A clear border keeps smoothing from reaching a neighbour, and softens the edge of a turned glyph.
constexpr int kBorder = 1;
constexpr Pixel kClearWhite{255, 255, 255, 0};

} // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(char32_t character, float size, float outline, int phase)
{
    const auto sizeSteps = std::uint16_t(std::lround(size * kStepsPerPixel));
    const auto outlineSteps = std::uint16_t(std::lround(outline * kStepsPerPixel));
    const std::uint64_t key = std::uint64_t(character) << 40 | std::uint64_t(sizeSteps) << 24 |
                              std::uint64_t(outlineSteps) << 8 | std::uint64_t(phase);
    auto found = m_Entries.find(key);
    if (found == m_Entries.end()) {
        const Entry entry = Add(character, sizeSteps / kStepsPerPixel, outlineSteps / kStepsPerPixel, phase);
        found = m_Entries.emplace(key, entry).first;
    }
    return found->second;
}

void GlyphAtlas::Trim()
{
    if (std::exchange(m_IsFresh, false))
        m_PagesInUse = m_Pages.size();
    if (m_Pages.size() <= m_PagesInUse + kSparePages)
        return;
    m_Entries.clear();
    m_Shelves.clear();
    m_Pages.clear();
    m_IsFresh = true;
}

GlyphAtlas::Entry GlyphAtlas::Add(char32_t character, float size, float outline, int phase)
{
    const GlyphImage glyph = Font::Rasterize(character, size, outline, phase);
    Bitmap patch(glyph.width + 2 * kBorder, glyph.height + 2 * kBorder, kClearWhite);
    if (glyph.coverage.empty() || patch.width > kPageSize || patch.height > kPageSize)
        return {};
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x)
            patch.At(x + kBorder, y + kBorder).a = glyph.coverage[y * glyph.width + x];
    }

    Shelf& shelf = ShelfFor(patch.width, patch.height);
    const PixelRect place{shelf.used, shelf.y, patch.width, patch.height};
    shelf.used += patch.width;
    shelf.page->Update(place.x, place.y, patch);
    return {shelf.page, place, glyph.left - kBorder, glyph.top + kBorder};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height)
{
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_Shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= kPageSize)
            return shelf;
    }
    int y = m_Shelves.empty() ? kPageSize : m_Shelves.back().y + m_Shelves.back().height;
    if (y + shelfHeight > kPageSize) {
        m_Pages.push_back(m_Backend.CreateTexture(Bitmap(kPageSize, kPageSize, kClearWhite)));
        y = 0;
    }
    return m_Shelves.emplace_back(Shelf{m_Pages.back().get(), y, shelfHeight, 0});
}

} // namespace engine

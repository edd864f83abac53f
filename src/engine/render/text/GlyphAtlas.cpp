/*
 * Keeps drawn glyphs on texture pages, keyed by character, stepped size, stepped outline and
 * phase. While deferring, a miss is queued and answered with an entry without a page;
 * RasterizeWaiting draws the queue together, so the frame drawn again finds its glyphs. Trim
 * belongs between frames: it turns deferring back on and may drop the pages, after which entries
 * handed out earlier dangle.
 */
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
// White even where clear, so that smoothing across a glyph's edge fades only the alpha and does
// not darken the colour.
constexpr Pixel kClearWhite{255, 255, 255, 0};

} // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(char32_t character, float size, float outline, int phase)
{
    static const Entry kNotYet;
    // Sizes and outlines are rounded to their steps before they are drawn, so that the glyph fits its key.
    const GlyphRequest glyph{character, std::round(size * kStepsPerPixel) / kStepsPerPixel,
                             std::round(outline * kStepsPerPixel) / kStepsPerPixel, phase};
    const std::uint64_t key = KeyOf(glyph);
    if (const auto found = m_Entries.find(key); found != m_Entries.end())
        return found->second;
    if (!m_IsDeferring)
        return m_Entries.emplace(key, Add(Font::Rasterize(glyph.character, glyph.size, glyph.outline, glyph.phase)))
            .first->second;
    if (m_WaitingKeys.insert(key).second)
        m_Waiting.push_back(glyph);
    return kNotYet;
}

void GlyphAtlas::Trim()
{
    // What a frame that failed halfway left waiting is asked for again, if it is still wanted.
    m_Waiting.clear();
    m_WaitingKeys.clear();
    m_IsDeferring = true;
    // The first Trim after a fresh start takes the page count as the norm. If that frame filled 3
    // pages, 5 are still kept and a sixth clears the atlas.
    if (std::exchange(m_IsFresh, false))
        m_PagesInUse = m_Pages.size();
    if (m_Pages.size() <= m_PagesInUse + kSparePages)
        return;
    // Entries and shelves point into the pages, so all three go together.
    m_Entries.clear();
    m_Shelves.clear();
    m_Pages.clear();
    m_IsFresh = true;
}

bool GlyphAtlas::RasterizeWaiting()
{
    // Turned off even when nothing waits, since no later pass would draw a glyph queued after
    // this.
    m_IsDeferring = false;
    if (m_Waiting.empty())
        return false;
    const std::vector<GlyphImage> images = Font::RasterizeTogether(m_Waiting);
    for (std::size_t i = 0; i < m_Waiting.size(); ++i)
        m_Entries.emplace(KeyOf(m_Waiting[i]), Add(images[i]));
    m_Waiting.clear();
    m_WaitingKeys.clear();
    return true;
}

std::uint64_t GlyphAtlas::KeyOf(const GlyphRequest& glyph)
{
    const auto sizeSteps = std::uint16_t(std::lround(glyph.size * kStepsPerPixel));
    const auto outlineSteps = std::uint16_t(std::lround(glyph.outline * kStepsPerPixel));
    // The phase has the low 8 bits, the outline and size 16 each, the character the rest. A
    // negative phase would overwrite the other fields.
    return std::uint64_t(glyph.character) << 40 | std::uint64_t(sizeSteps) << 24 | std::uint64_t(outlineSteps) << 8 |
           std::uint64_t(glyph.phase);
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphImage& glyph)
{
    Bitmap patch(glyph.width + 2 * kBorder, glyph.height + 2 * kBorder, kClearWhite);
    // The empty entry is stored as well, so a glyph without ink or too large for a page is not
    // drawn again at each request.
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
    // The patch starts one border left of the ink and one above it; top counts upwards, hence the
    // plus.
    return {shelf.page, place, glyph.left - kBorder, glyph.top + kBorder};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height)
{
    // A height of 21 becomes 24, so glyphs of nearly the same height share a shelf.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_Shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= kPageSize)
            return shelf;
    }
    // New shelves go below the last one. Without any, this y forces a first page.
    int y = m_Shelves.empty() ? kPageSize : m_Shelves.back().y + m_Shelves.back().height;
    if (y + shelfHeight > kPageSize) {
        m_Pages.push_back(m_Backend.CreateTexture(Bitmap(kPageSize, kPageSize, kClearWhite)));
        y = 0;
    }
    return m_Shelves.emplace_back(Shelf{m_Pages.back().get(), y, shelfHeight, 0});
}

} // namespace engine

#pragma once

#include "engine/render/backend/RenderBackend.h"
#include "engine/render/text/Font.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// Glyphs drawn at the size they have on the real screen, white, packed into a few textures as they are asked for.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    // In pixels to the em. Larger text is drawn at this size and stretched.
    static constexpr float kLargestSize = 320;

    // A glyph's place on its page, and how far that lies right of the pen and above the baseline.
    struct Entry {
        // None for a glyph without ink.
        Texture* page = nullptr;
        PixelRect place;
        int left = 0;
        int top = 0;
    };

    explicit GlyphAtlas(RenderBackend& backend) : m_Backend(backend) {}

    // The arguments are those of Font::Rasterize. Until RasterizeWaiting, a glyph that is yet to be drawn waits, and
    // has no page.
    const Entry& Find(char32_t character, float size, float outline, int phase);
    // Between frames: starts afresh once many sizes and characters have piled up.
    void Trim();
    // A panel that opens brings many new glyphs at once, which are best drawn together, on several threads. True if
    // any waited, so that the frame must be drawn again; from then on until the next Trim, Find draws at once.
    bool RasterizeWaiting();

private:
    // A row of a page, filled from the left with glyphs of about one height.
    struct Shelf {
        Texture* page;
        int y;
        int height;
        int used;
    };

    static std::uint64_t KeyOf(const GlyphRequest& glyph);
    Entry Add(const GlyphImage& glyph);
    Shelf& ShelfFor(int width, int height);

    RenderBackend& m_Backend;
    std::vector<std::unique_ptr<Texture>> m_Pages;
    std::vector<Shelf> m_Shelves;
    std::unordered_map<std::uint64_t, Entry> m_Entries;
    std::vector<GlyphRequest> m_Waiting;
    std::unordered_set<std::uint64_t> m_WaitingKeys;
    bool m_IsDeferring = false;
    // What the frame after the last fresh start needed; a very large window may need more than the usual limit.
    std::size_t m_PagesInUse = 0;
    bool m_IsFresh = true;
};

} // namespace engine

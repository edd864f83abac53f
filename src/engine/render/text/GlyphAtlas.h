#pragma once

#include "engine/render/backend/RenderBackend.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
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

    // The arguments are those of Font::Rasterize.
    const Entry& Find(char32_t character, float size, float outline, int phase);
    // Between frames: starts afresh once many sizes and characters have piled up.
    void Trim();

private:
    // A row of a page, filled from the left with glyphs of about one height.
    struct Shelf {
        Texture* page;
        int y;
        int height;
        int used;
    };

    Entry Add(char32_t character, float size, float outline, int phase);
    Shelf& ShelfFor(int width, int height);

    RenderBackend& m_Backend;
    std::vector<std::unique_ptr<Texture>> m_Pages;
    std::vector<Shelf> m_Shelves;
    std::unordered_map<std::uint64_t, Entry> m_Entries;
    // What the frame after the last fresh start needed; a very large window may need more than the usual limit.
    std::size_t m_PagesInUse = 0;
    bool m_IsFresh = true;
};

} // namespace engine

#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// How much of each pixel a glyph covers, rows from the top. Its top left corner lies `left` pixels right of the pen and
// `top` pixels above the baseline.
struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

// What Font::Rasterize takes.
struct GlyphRequest {
    char32_t character = 0;
    float size = 0;
    float outline = 0;
    int phase = 0;
};

// The game's one typeface: Quicksand Bold, and a Chinese face for each character that it lacks. The faces are read on
// first use. Lengths are in ems and unhinted, so a layout holds at any size on screen.
class Font {
public:
    // A glyph can stand this many ways between two pixels, which keeps the spacing of small text even.
    static constexpr int kPhases = 3;

    static bool Has(char32_t character);
    static float Advance(char32_t character);
    static float Kerning(char32_t left, char32_t right);

    // The glyph at an em of `size` pixels, grown all round by `outline` pixels, `phase` steps right of a pixel's edge.
    static GlyphImage Rasterize(char32_t character, float size, float outline, int phase);
    // Many glyphs at once, on several threads, in the order asked.
    static std::vector<GlyphImage> RasterizeTogether(std::span<const GlyphRequest> requests);
};

} // namespace engine

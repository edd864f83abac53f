/*
 * Rasterizes a list of glyph requests in one call and then one by one, and expects equal coverage,
 * size and offsets at each index.
 */
#include "engine/render/text/Font.h"

#include <gtest/gtest.h>

using namespace engine;

// Each thread draws with fonts of its own, so what they draw together is what one thread would draw alone.
TEST(Font, GlyphsDrawnTogetherAreThoseDrawnOneByOne)
{
    // The loop over the literal also takes its closing zero, so seven characters, three sizes and
    // two outlines make 42 requests for each phase.
    std::vector<GlyphRequest> requests;
    for (const char32_t character : U"Ag麵包× ") {
        for (const float size : {12.f, 30.f, 90.f}) {
            for (const float outline : {0.f, 2.5f}) {
                for (int phase = 0; phase < Font::kPhases; ++phase)
                    requests.push_back({character, size, outline, phase});
            }
        }
    }
    const std::vector<GlyphImage> together = Font::RasterizeTogether(requests);
    ASSERT_EQ(together.size(), requests.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const auto [character, size, outline, phase] = requests[i];
        const GlyphImage alone = Font::Rasterize(character, size, outline, phase);
        EXPECT_EQ(together[i].coverage, alone.coverage) << i;
        EXPECT_EQ(std::tie(together[i].width, together[i].height, together[i].left, together[i].top),
                  std::tie(alone.width, alone.height, alone.left, alone.top))
            << i;
    }
    // The first request is a plain "A", which must leave ink; otherwise two empty results would
    // pass as equal.
    EXPECT_FALSE(together.front().coverage.empty());
}

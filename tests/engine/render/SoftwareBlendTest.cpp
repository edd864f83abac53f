/*
 * Checks the blending of pictures and plain colours into 32-bit pixels in memory by three ways:
 * quads, upright rectangles and triangles. Small screens are compared with pixels worked out by
 * hand. Larger ones are filled by Ground, overlaid with a picture from Patchwork by two of the
 * ways, and compared with each other, so BlendQuad serves as the measure for the other two. Where
 * smoothing may round differently, AlikeButForRounding allows a small difference in each channel.
 */
#include "engine/render/backend/SoftwareBlend.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

// A pixel holds alpha in its top byte, then red, green and blue; tints are given as red, green,
// blue, alpha.
constexpr std::uint32_t kDark = 0xff000000, kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff;

// Goes round the picture from its top left corner. The two edge vectors may point anywhere, which
// is how the tests turn and mirror a picture without changing its texture coordinates.
PixelQuad Quad(Vec2 corner, Vec2 across, Vec2 down, std::array<std::uint8_t, 4> tint)
{
    return {{{corner, tint, {0, 0}},
             {corner + across, tint, {1, 0}},
             {corner + across + down, tint, {1, 1}},
             {corner + down, tint, {0, 1}}}};
}

TEST(SoftwareBlend, ATurnedPictureLandsTexelForTexelAndClearTexelsLeaveTheScreen)
{
    // The picture's rows are red, green and blue, clear. Its corner lies at the screen's top
    // right, its rows run down and its columns run left: red lands at (2, 0), green at (2, 1) and
    // blue at (1, 0). The clear texel is white underneath, so (1, 1) would show it if alpha were
    // ignored.
    std::vector<std::uint32_t> screen(6, kDark), picture{kRed, kGreen, kBlue, 0x00ffffff};
    BlendQuad({screen.data(), 3, 2, 3}, {0, 0, 3, 2}, {picture.data(), 2, 2, 2},
              Quad({3, 0}, {0, 2}, {-2, 0}, {255, 255, 255, 255}));
    EXPECT_THAT(screen, ElementsAre(kDark, kBlue, kRed, kDark, kDark, kGreen));
}

TEST(SoftwareBlend, ATintedWashStaysWithinTheClip)
{
    // The quad covers far more than the screen, but the clip leaves only pixel (1, 1), the fifth.
    // Red at 128 of 255 gives 0x80 there, and what remains of the blue is rounded down to 0x7e.
    std::vector<std::uint32_t> screen(6, kBlue), picture{0xffffffff};
    BlendQuad({screen.data(), 3, 2, 3}, {1, 1, 1, 1}, {picture.data(), 1, 1, 1},
              Quad({-50, -50}, {100, 0}, {0, 100}, {255, 0, 0, 128}));
    EXPECT_THAT(screen, ElementsAre(kBlue, kBlue, kBlue, kBlue, 0xff80007e, kBlue));
}

// Colours that change at every texel, with clear and half-clear texels among them.
std::vector<std::uint32_t> Patchwork(int width, int height)
{
    std::vector<std::uint32_t> texels(std::size_t(width * height));
    for (std::size_t i = 0; i < texels.size(); ++i) {
        // Unsigned, so that the product below may wrap round without harm; only its low 24 bits
        // are used.
        const auto step = std::uint32_t(i * 97 + 13);
        // Each fifth texel is clear, each third of the others half-clear, and the rest are opaque.
        const std::uint32_t alpha = i % 5 == 0 ? 0 : i % 3 == 0 ? 0x80 : 0xff;
        texels[i] = alpha << 24 | (step * 0x3b5d1f & 0xffffff);
    }
    return texels;
}

// The screen's own colours change from pixel to pixel too, so that a pixel laid on the wrong one shows.
std::vector<std::uint32_t> Ground(int width, int height)
{
    std::vector<std::uint32_t> pixels(std::size_t(width * height));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xff000000 | std::uint32_t(i * 0x010305 & 0xffffff);
    return pixels;
}

// Both smooth by rounding down twice, though not in the same order.
constexpr int kRoundingLevels = 2;

// Compares each byte by itself, alpha included, since a difference between whole pixels would
// weigh the channels unequally. Both pictures must have the same size. The first pixel that is too
// far off is reported.
testing::AssertionResult AlikeButForRounding(const std::vector<std::uint32_t>& laid,
                                             const std::vector<std::uint32_t>& quad)
{
    for (std::size_t i = 0; i < laid.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            const int difference = int(laid[i] >> shift & 0xff) - int(quad[i] >> shift & 0xff);
            if (std::abs(difference) > kRoundingLevels)
                return testing::AssertionFailure()
                       << "pixel " << i << " is " << std::hex << laid[i] << ", not " << quad[i];
        }
    }
    return testing::AssertionSuccess();
}

// An upright picture is laid as a quad of the same corners is, however it is scaled, mirrored, tinted or clipped.
TEST(SoftwareBlendUpright, LaysAPictureAsTheQuadOfItsCornersDoes)
{
    constexpr std::array<std::uint8_t, 4> kPlain{255, 255, 255, 255};
    constexpr int kSide = 24;
    // Place and clip are x, y, width and height in screen pixels. Some places begin outside the
    // screen, so that the part cut off must still count when texels are matched to pixels.
    const struct {
        const char* what;
        int texelsAcross, texelsDown;
        PixelRect place;
        bool isMirroredAcross, isMirroredDown;
        std::array<std::uint8_t, 4> tint;
        PixelRect clip;
    } cases[] = {
        {"enlarged", 5, 4, {2, 3, 13, 11}, false, false, kPlain, {0, 0, kSide, kSide}},
        {"shrunk", 17, 14, {4, 1, 6, 5}, false, false, kPlain, {0, 0, kSide, kSide}},
        {"stretched one way, shrunk the other", 3, 19, {0, 2, 20, 7}, false, false, kPlain, {0, 0, kSide, kSide}},
        {"stretched down alone", 9, 4, {5, 2, 9, 15}, false, false, kPlain, {0, 0, kSide, kSide}},
        {"mirrored across", 5, 4, {3, 2, 14, 9}, true, false, kPlain, {0, 0, kSide, kSide}},
        {"mirrored down and shrunk", 17, 14, {4, 6, 9, 5}, false, true, kPlain, {0, 0, kSide, kSide}},
        {"mirrored both ways", 6, 5, {1, 1, 19, 17}, true, true, kPlain, {0, 0, kSide, kSide}},
        {"tinted", 5, 4, {2, 3, 13, 11}, false, false, {200, 120, 60, 180}, {0, 0, kSide, kSide}},
        {"clipped", 5, 4, {-6, -2, 30, 20}, false, false, kPlain, {3, 4, 11, 9}},
        {"clipped and mirrored", 7, 6, {5, -9, 16, 30}, true, false, {90, 255, 160, 255}, {6, 2, 9, 13}},
    };
    for (const auto& each : cases) {
        std::vector<std::uint32_t> picture = Patchwork(each.texelsAcross, each.texelsDown);
        const PixelRows texels{picture.data(), each.texelsAcross, each.texelsDown, each.texelsAcross};
        // Both begin with the same ground, so any difference comes from the blending.
        std::vector<std::uint32_t> laid = Ground(kSide, kSide), quad = laid;
        BlendUpright({laid.data(), kSide, kSide, kSide}, each.clip, texels,
                     {each.place, each.isMirroredAcross, each.isMirroredDown}, each.tint, Laying::Over);

        const Vec2 size(each.place.width, each.place.height);
        // A mirrored picture is a quad that starts at the far corner and runs back. For "mirrored
        // across", the place {3, 2, 14, 9} gives the corner (17, 2) and an across of (-14, 0).
        const Vec2 corner = Vec2(each.place.x, each.place.y) +
                            Vec2(each.isMirroredAcross ? size.x : 0, each.isMirroredDown ? size.y : 0);
        const Vec2 across(each.isMirroredAcross ? -size.x : size.x, 0);
        const Vec2 down(0, each.isMirroredDown ? -size.y : size.y);
        BlendQuad({quad.data(), kSide, kSide, kSide}, each.clip, texels, Quad(corner, across, down, each.tint));
        EXPECT_TRUE(AlikeButForRounding(laid, quad)) << each.what;
    }
}

TEST(SoftwareBlendUpright, APictureThatIsNotScaledLandsTexelForTexel)
{
    constexpr int kSide = 12;
    std::vector<std::uint32_t> picture = Patchwork(7, 5);
    // Made opaque, so that the pixel expected under the picture is the texel itself.
    for (std::uint32_t& texel : picture)
        texel |= 0xff000000;
    const PixelRows texels{picture.data(), 7, 5, 7};
    const std::vector<std::uint32_t> ground = Ground(kSide, kSide);
    std::vector<std::uint32_t> screen = ground;
    BlendUpright({screen.data(), kSide, kSide, kSide}, {0, 0, kSide, kSide}, texels, {{3, 4, 7, 5}},
                 {255, 255, 255, 255}, Laying::Cover);
    for (std::size_t y = 0; y < kSide; ++y) {
        for (std::size_t x = 0; x < kSide; ++x) {
            // The picture covers columns 3 to 9 and rows 4 to 8. Pixel (3, 4) takes texel 0, and
            // (9, 8) takes 4 * 7 + 6 = 34, the last one.
            const bool isPlaced = x >= 3 && x < 10 && y >= 4 && y < 9;
            const std::size_t at = y * kSide + x;
            EXPECT_EQ(screen[at], isPlaced ? picture[(y - 4) * 7 + x - 3] : ground[at]) << x << ", " << y;
        }
    }

    // Clear and half-clear texels lie over the screen exactly as a quad's do.
    std::vector<std::uint32_t> partlyClear = Patchwork(7, 5);
    const PixelRows clearTexels{partlyClear.data(), 7, 5, 7};
    std::vector<std::uint32_t> quad = ground;
    screen = ground;
    BlendUpright({screen.data(), kSide, kSide, kSide}, {0, 0, kSide, kSide}, clearTexels, {{3, 4, 7, 5}},
                 {255, 255, 255, 255}, Laying::Over);
    BlendQuad({quad.data(), kSide, kSide, kSide}, {0, 0, kSide, kSide}, clearTexels,
              Quad({3, 4}, {7, 0}, {0, 5}, {255, 255, 255, 255}));
    // Without scaling there is nothing to smooth, so the two must agree exactly.
    EXPECT_EQ(screen, quad);
}

// Without a picture the tint is the colour: it hides the screen, lies over it, or adds its light to it, which stops at
// white.
TEST(SoftwareBlendUpright, APlainColourCoversLiesOverOrAdds)
{
    // In the last case red is 128 + 128 and stops at 255, green is 128 plus half of 64, which
    // makes 160 or 0xa0, and blue gets nothing and stays at 0x80.
    const struct {
        Laying laying;
        std::array<std::uint8_t, 4> rgba;
        std::uint32_t below, after;
    } cases[] = {
        {Laying::Cover, {255, 0, 0, 255}, kBlue, kRed},
        {Laying::Over, {255, 0, 0, 128}, kBlue, 0xff80007e},
        {Laying::Over, {255, 0, 0, 0}, kBlue, kBlue},
        {Laying::Add, {255, 64, 0, 128}, 0xff808080, 0xffffa080},
    };
    for (const auto& each : cases) {
        std::vector<std::uint32_t> screen(4, each.below);
        // The empty rows stand for no picture. The place is the right-hand column of a 2 by 2
        // screen, so the second and fourth pixels change and the others must not.
        BlendUpright({screen.data(), 2, 2, 2}, {0, 0, 2, 2}, {}, {{1, 0, 1, 2}}, each.rgba, each.laying);
        EXPECT_THAT(screen, ElementsAre(each.below, each.after, each.below, each.after)) << int(each.laying);
    }

    // A picture adds as its colour does.
    std::vector<std::uint32_t> screen(1, 0xff808080), picture{0x80ff4000};
    BlendUpright({screen.data(), 1, 1, 1}, {0, 0, 1, 1}, {picture.data(), 1, 1, 1}, {{0, 0, 1, 1}},
                 {255, 255, 255, 255}, Laying::Add);
    EXPECT_THAT(screen, ElementsAre(0xffffa080));
}

TEST(SoftwareBlendTriangles, TrianglesThatShareAnEdgeThroughPixelCentresWashEachPixelOnceWithinTheClip)
{
    constexpr std::array<std::uint8_t, 4> kHalfRed{255, 0, 0, 128};
    // The shared diagonal runs through the centres of pixels (1, 1) and (2, 2). If both triangles
    // took them, they would be washed twice and come out with about half the blue; if neither did,
    // they would stay blue.
    const std::array<PixelVertex, 4> corners{
        {{{-10, -10}, kHalfRed}, {{10, -10}, kHalfRed}, {{10, 10}, kHalfRed}, {{-10, 10}, kHalfRed}}};
    const std::array indices{0, 1, 2, 0, 2, 3};
    std::vector<std::uint32_t> screen(16, kBlue);
    BlendTriangles({screen.data(), 4, 4, 4}, {1, 1, 2, 2}, corners, indices);
    constexpr std::uint32_t kWashed = 0xff80007e;
    EXPECT_THAT(screen, ElementsAre(kBlue, kBlue, kBlue, kBlue, kBlue, kWashed, kWashed, kBlue, kBlue, kWashed, kWashed,
                                    kBlue, kBlue, kBlue, kBlue, kBlue));
}

TEST(SoftwareBlendTriangles, ColoursRunBetweenCornersAsSeenAtPixelCentres)
{
    constexpr std::array<std::uint8_t, 4> kClear{255, 0, 0, 0}, kOpaque{255, 0, 0, 255};
    // Alpha rises from 0 at x = 0 to 255 at x = 4 and is taken at the pixel centres: 0.5 / 4 of
    // 255 is 31, or 0x1f, and 1.5 / 4 is 95, or 0x5f. Over black this alpha shows directly as red.
    const std::array<PixelVertex, 4> corners{
        {{{0, -1}, kClear}, {{4, -1}, kOpaque}, {{4, 2}, kOpaque}, {{0, 2}, kClear}}};
    const std::array indices{0, 1, 2, 0, 2, 3};
    std::vector<std::uint32_t> screen(4, kDark);
    BlendTriangles({screen.data(), 4, 1, 4}, {0, 0, 4, 1}, corners, indices);
    EXPECT_THAT(screen, ElementsAre(0xff1f0000, 0xff5f0000, 0xff9f0000, 0xffdf0000));
}

// Triangles of a picture, as a mesh or a sheared quad gives them, lay it as a quad of the same corners does, turned,
// tinted, lying over the screen or adding its light to it. (No pixel's centre lies on an edge: the two break such ties
// differently.)
TEST(SoftwareBlendTriangles, APictureLandsAsOnTheQuadOfTheSameCorners)
{
    constexpr int kSide = 32;
    // At 20 by 17 the diagonal of the upright case misses all pixel centres, while a square's
    // would run through them. The turned cases use two edges of equal length at right angles;
    // negating the across edge mirrors the picture.
    const struct {
        const char* what;
        Vec2 corner, across, down;
        std::array<std::uint8_t, 4> tint;
        Laying laying;
    } cases[] = {
        {"upright", {4, 5}, {20, 0}, {0, 17}, {255, 255, 255, 255}, Laying::Over},
        {"turned", {14.3f, 1.2f}, {15, 9}, {-9, 15}, {255, 255, 255, 255}, Laying::Over},
        {"turned and tinted", {14.3f, 1.2f}, {15, 9}, {-9, 15}, {200, 120, 60, 180}, Laying::Over},
        {"turned and mirrored", {27.3f, 20.2f}, {-15, -9}, {-9, 15}, {255, 255, 255, 255}, Laying::Over},
        {"adding its light", {14.3f, 1.2f}, {15, 9}, {-9, 15}, {90, 255, 160, 200}, Laying::Add},
    };
    std::vector<std::uint32_t> picture = Patchwork(7, 6);
    const PixelRows texels{picture.data(), 7, 6, 7};
    constexpr std::array indices{0, 1, 2, 0, 2, 3};
    for (const auto& each : cases) {
        const PixelQuad corners = Quad(each.corner, each.across, each.down, each.tint);
        std::vector<std::uint32_t> triangles = Ground(kSide, kSide), quad = triangles;
        BlendTriangles({triangles.data(), kSide, kSide, kSide}, {0, 0, kSide, kSide}, corners, indices, texels,
                       each.laying);
        BlendQuad({quad.data(), kSide, kSide, kSide}, {0, 0, kSide, kSide}, texels, corners, each.laying);
        EXPECT_TRUE(AlikeButForRounding(triangles, quad)) << each.what;
        // Two screens left untouched would be alike as well, so something must have been laid.
        EXPECT_NE(triangles, Ground(kSide, kSide)) << each.what;
    }
}

} // namespace
} // namespace engine

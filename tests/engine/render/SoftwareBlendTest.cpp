#include "engine/render/backend/SoftwareBlend.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

constexpr std::uint32_t kDark = 0xff000000, kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff;

PixelQuad Quad(Vec2 corner, Vec2 across, Vec2 down, std::array<std::uint8_t, 4> tint)
{
    return {{{corner, tint, {0, 0}},
             {corner + across, tint, {1, 0}},
             {corner + across + down, tint, {1, 1}},
             {corner + down, tint, {0, 1}}}};
}

TEST(SoftwareBlend, ATurnedPictureLandsTexelForTexelAndClearTexelsLeaveTheScreen)
{
    std::vector<std::uint32_t> screen(6, kDark), picture{kRed, kGreen, kBlue, 0x00ffffff};
    BlendQuad({screen.data(), 3, 2, 3}, {0, 0, 3, 2}, {picture.data(), 2, 2, 2},
              Quad({3, 0}, {0, 2}, {-2, 0}, {255, 255, 255, 255}));
    EXPECT_THAT(screen, ElementsAre(kDark, kBlue, kRed, kDark, kDark, kGreen));
}

TEST(SoftwareBlend, ATintedWashStaysWithinTheClip)
{
    std::vector<std::uint32_t> screen(6, kBlue), picture{0xffffffff};
    BlendQuad({screen.data(), 3, 2, 3}, {1, 1, 1, 1}, {picture.data(), 1, 1, 1},
              Quad({-50, -50}, {100, 0}, {0, 100}, {255, 0, 0, 128}));
    EXPECT_THAT(screen, ElementsAre(kBlue, kBlue, kBlue, kBlue, 0xff80007e, kBlue));
}

TEST(SoftwareBlendTriangles, TrianglesThatShareAnEdgeThroughPixelCentresWashEachPixelOnceWithinTheClip)
{
    constexpr std::array<std::uint8_t, 4> kHalfRed{255, 0, 0, 128};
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
    const std::array<PixelVertex, 4> corners{
        {{{0, -1}, kClear}, {{4, -1}, kOpaque}, {{4, 2}, kOpaque}, {{0, 2}, kClear}}};
    const std::array indices{0, 1, 2, 0, 2, 3};
    std::vector<std::uint32_t> screen(4, kDark);
    BlendTriangles({screen.data(), 4, 1, 4}, {0, 0, 4, 1}, corners, indices);
    EXPECT_THAT(screen, ElementsAre(0xff1f0000, 0xff5f0000, 0xff9f0000, 0xffdf0000));
}

} // namespace
} // namespace engine

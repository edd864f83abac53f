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

} // namespace
} // namespace engine

/*
 * Checks when a sprite gets its texture, how long it keeps it and where a damaged picture fails.
 * After BeginFrame, Find gives no texture for a picture that is not ready and notes it as waiting;
 * MakeWaiting then makes the waiting ones and tells whether there were any, and a second Find
 * returns them. Expect has a picture decoded ahead of its first Find. Weak pointers show whether
 * SpriteTextures still holds a sprite that the test has dropped.
 */
#include "engine/render/SpriteTextures.h"

#include "engine/assets/Assets.h"
#include "support/Errors.h"
#include "support/KeepingBackend.h"
#include "support/TestContent.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

const Vec2 kFullSize(300, 200);

Bitmap Shade(int shade)
{
    Bitmap bitmap(300, 200, {std::uint8_t(shade), 20, 30, 255});
    // One odd, half-clear texel off the middle gives away a picture that is flipped, shifted or
    // stripped of its alpha.
    bitmap.At(7, 9) = {200, 100, 50, 128};
    return bitmap;
}

// The cast holds only for textures made by a KeepingBackend, and a texture must have been found
// already.
const Bitmap& PixelsOf(const SpriteTexture& found)
{
    return static_cast<const KeptTexture*>(found.texture)->pixels;
}

} // namespace

// Pictures that a frame meets undecoded wait, are decoded together, and are then drawn in that frame.
TEST(SpriteTextures, AFramesNewPicturesAreDecodedTogetherAndADamagedOneStillFails)
{
    constexpr int kPictures = 9;
    const TestContent content;
    std::map<std::string, std::string> files;
    for (int i = 0; i < kPictures; ++i)
        content.AddPicture(files, fmt::format("shade{}", i), Shade(i));
    TestContent::AddDamagedPicture(files, "coin");
    content.AddBundle("kit", files);
    std::vector<SpritePtr> shades;
    for (int i = 0; i < kPictures; ++i)
        shades.push_back(Assets::Resolve<Sprite>(fmt::format("kit/shade{}", i)));
    const SpritePtr coin = Assets::Resolve<Sprite>("kit/coin");

    KeepingBackend backend;
    SpriteTextures textures(backend);
    textures.BeginFrame();
    for (const SpritePtr& sprite : shades)
        EXPECT_EQ(textures.Find(sprite, false, kFullSize).texture, nullptr);
    EXPECT_EQ(textures.Find(coin, false, kFullSize).texture, nullptr);
    // The damaged picture does not make this throw. Its error is kept for the next Find of that
    // sprite, so the nine others are drawn all the same.
    EXPECT_TRUE(textures.MakeWaiting());
    for (int i = 0; i < kPictures; ++i)
        EXPECT_EQ(PixelsOf(textures.Find(shades[i], false, kFullSize)).pixels, Shade(i).pixels) << i;
    EXPECT_THAT([&] { textures.Find(coin, false, kFullSize); }, ThrowsMessage<std::runtime_error>(HasSubstr("coin")));

    // In the next frame the texture is there at the first Find and nothing is left to make.
    textures.BeginFrame();
    EXPECT_NE(textures.Find(shades[0], false, kFullSize).texture, nullptr);
    EXPECT_FALSE(textures.MakeWaiting());
}

// A closed panel's pictures keep their textures for the next, within a bound, the longest undrawn let go first; a large
// picture, or one that was never drawn, is let go at once.
TEST(SpriteTextures, PicturesThatNothingHoldsKeepTheirTexturesUpToABound)
{
    // 512 by 512 texels of four bytes are exactly the largest size that is kept, so one more
    // column is already too much.
    constexpr int kSide = 512;
    static_assert(std::size_t(kSide) * kSide * sizeof(Pixel) == SpriteTextures::kLargestKept);
    constexpr std::size_t kFitting = SpriteTextures::kKeptBytes / SpriteTextures::kLargestKept;
    KeepingBackend backend;
    SpriteTextures textures(backend);
    // Draws a picture in a frame of its own and drops the sprite on return. The weak pointer
    // handed back does not keep it alive.
    const auto draw = [&](const Bitmap& bitmap) {
        textures.BeginFrame();
        const SpritePtr sprite = Sprite::FromBitmap(bitmap);
        textures.Find(sprite, false, Vec2(bitmap.width, bitmap.height));
        textures.MakeWaiting();
        return std::pair(std::weak_ptr(sprite), textures.Find(sprite, false, Vec2(kSide)).texture);
    };
    std::vector<std::pair<std::weak_ptr<Sprite>, const Texture*>> drawn;
    // One more than fits, so the first must go while the second stays.
    for (std::size_t i = 0; i <= kFitting; ++i)
        drawn.push_back(draw(Bitmap(kSide, kSide, {std::uint8_t(i), 0, 0, 255})));
    const auto large = draw(Bitmap(kSide + 1, kSide));
    std::weak_ptr<Sprite> expected;
    {
        // The sprite is only expected, never drawn, and the test's own hold on it ends with this
        // block.
        const SpritePtr sprite = Sprite::FromBitmap(Bitmap(4, 4));
        textures.Expect(sprite);
        expected = sprite;
    }

    textures.BeginFrame();
    EXPECT_TRUE(drawn.front().first.expired());
    EXPECT_TRUE(large.first.expired());
    EXPECT_TRUE(expected.expired());
    const SpritePtr kept = drawn[1].first.lock();
    ASSERT_TRUE(kept && !drawn.back().first.expired());
    // The same texture as before, not a new one made from the kept sprite.
    EXPECT_EQ(textures.Find(kept, false, Vec2(kSide)).texture, drawn[1].second);
    EXPECT_FALSE(textures.MakeWaiting());
}

// What pops up is decoded while it is still too small to see; its first copy takes that, or fails as it would have.
TEST(SpriteTextures, APictureDecodedAheadIsTakenByItsFirstCopyAndFailsTheSame)
{
    const TestContent content;
    std::map<std::string, std::string> files;
    content.AddPicture(files, "shade", Shade(7));
    TestContent::AddDamagedPicture(files, "coin");
    content.AddBundle("kit", files);
    const SpritePtr shade = Assets::Resolve<Sprite>("kit/shade");
    const SpritePtr coin = Assets::Resolve<Sprite>("kit/coin");

    KeepingBackend backend;
    SpriteTextures textures(backend);
    textures.BeginFrame();
    textures.Expect(shade);
    textures.Expect(coin);
    // Expecting a picture twice must do no harm.
    textures.Expect(shade);
    // Pictures that are only expected do not count as waiting.
    EXPECT_FALSE(textures.MakeWaiting());
    textures.BeginFrame();
    // Decoded ahead, the picture still has no texture until MakeWaiting, and the first copy asked
    // for may be the grey one.
    EXPECT_EQ(textures.Find(shade, true, kFullSize).texture, nullptr);
    EXPECT_EQ(textures.Find(coin, false, kFullSize).texture, nullptr);
    EXPECT_TRUE(textures.MakeWaiting());
    Bitmap grey = Shade(7);
    grey.MakeGrey();
    EXPECT_EQ(PixelsOf(textures.Find(shade, true, kFullSize)).pixels, grey.pixels);
    EXPECT_THAT([&] { textures.Find(coin, false, kFullSize); }, ThrowsMessage<std::runtime_error>(HasSubstr("coin")));
}

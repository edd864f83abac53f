/*
 * Builds small bundles on disk and follows an asset from opening its bundle, through loading or
 * resolving by "bundle/name", to decoding its picture. Damage shows at different stages: a
 * truncated bundle does not open, a bad entry throws when loaded, and a bad picture throws only
 * when decoded.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/platform/Files.h"
#include "support/Errors.h"
#include "support/TestContent.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Bundle, SharesAnAssetInUseAndFreesItAfterwards)
{
    const TestContent content;
    content.AddSprites("kit", {"coin"});

    SpritePtr coin = Assets::OpenBundle("kit")->Load<Sprite>("coin");
    EXPECT_EQ(coin->Size(), glm::vec2(40, 20));
    EXPECT_EQ(coin->Border().right, 3);
    EXPECT_EQ(Assets::Resolve<Sprite>("kit/coin"), coin);
    // The name exists but as another type, which counts as a miss and not as an error.
    EXPECT_EQ(Assets::OpenBundle("kit")->Load<TextAsset>("coin"), nullptr);

    // The exchange empties coin, and the old pointer dies with this statement. After that only the
    // store of recent assets can keep the sprite alive, until it is released.
    const std::weak_ptr watched = std::exchange(coin, nullptr);
    Assets::ReleaseRecent();
    EXPECT_TRUE(watched.expired());
}

TEST(Bundle, MissingReferencesAreListedOnce)
{
    const TestContent content;
    content.AddSprites("kit", {"coin"});
    // The empty reference also resolves to null but is not listed, and the repeated gem is listed
    // once.
    for (const char* reference : {"kit/gem", "", "nowhere/coin", "kit/gem"})
        EXPECT_EQ(Assets::Resolve<Sprite>(reference), nullptr);
    EXPECT_THAT(Assets::Missing(), ElementsAre("kit/gem", "nowhere/coin"));
}

// The worker's picture is handed over once, and a damaged one fails as it would have on the spot.
TEST(Bundle, APictureDecodedAheadIsTheSameAndFailsTheSame)
{
    Bitmap drawn(30, 20, {10, 20, 30, 255});
    drawn.At(3, 4) = {200, 100, 50, 128};
    const TestContent content;
    std::map<std::string, std::string> files;
    content.AddPicture(files, "dot", drawn);
    TestContent::AddDamagedPicture(files, "coin");
    content.AddBundle("kit", files);

    const SpritePtr dot = Assets::Resolve<Sprite>("kit/dot");
    dot->DecodeAhead();
    dot->FinishDecoding();
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(dot->Decode().pixels, drawn.pixels) << time;

    const SpritePtr coin = Assets::Resolve<Sprite>("kit/coin");
    coin->DecodeAhead();
    EXPECT_THAT([&] { coin->Decode(); }, ThrowsMessage<std::runtime_error>(HasSubstr("coin")));
}

TEST(Bundle, DamageIsAnErrorThatNamesThePlace)
{
    const TestContent content;
    const auto file = content.AddBundle("data", {{"level.txt", "precious"}, {"bare.png", "no measures"}});
    std::string bytes = Files::Read(file).value();
    // Flipping one bit keeps the length the same, so only a check of the contents can notice it.
    bytes[bytes.find("precious")] ^= 1;
    ASSERT_FALSE(Files::Replace(file, bytes));

    const auto bundle = Assets::OpenBundle("data");
    EXPECT_THAT([&] { bundle->Load<TextAsset>("level"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("data: level.txt")));
    EXPECT_THAT([&] { bundle->Load<Sprite>("bare"); }, ThrowsMessage<std::runtime_error>(HasSubstr("data/bare")));

    content.AddSprites("kit", {"coin"});
    EXPECT_THROW(Assets::Resolve<Sprite>("kit/coin")->Decode(), std::runtime_error);

    ExpectCaughtErrors(2);
    // One cut leaves 10 bytes and the other takes 30 off the end. Both give a null bundle and a
    // caught error instead of an exception.
    for (const size_t length : {size_t{10}, bytes.size() - 30}) {
        ASSERT_FALSE(Files::Replace(file, bytes.substr(0, length)));
        EXPECT_EQ(Assets::OpenBundle("data"), nullptr);
    }
}

} // namespace
} // namespace engine

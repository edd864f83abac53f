/*
 * Checks how the atlas packs many small pictures into shared pages. A backend that keeps its
 * textures' pixels lets the tests read the pages back. Add returns a Slot that tells the page and
 * the place, and the place stays taken for as long as the Slot lives. The first test looks at what
 * lies on the pages, the second at how places and pages are freed.
 */
#include "engine/render/SpriteAtlas.h"

#include "support/KeepingBackend.h"

#include <gtest/gtest.h>

#include <random>

using namespace engine;

namespace {

// Each texel tells its picture and its place in it.
Bitmap Numbered(int picture, int width, int height)
{
    // Only the low byte of the picture's number fits, so pictures 0 and 256 have the same colours.
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bitmap.At(x, y) = {std::uint8_t(x), std::uint8_t(y), std::uint8_t(picture), 255};
    }
    return bitmap;
}

// Rectangles that only touch do not overlap: one ending at x = 4 and one starting there are apart.
bool Overlap(const PixelRect& a, const PixelRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

TEST(SpriteAtlas, PicturesLieWholeAndApartWithTheirEdgesRepeatedAround)
{
    KeepingBackend backend;
    SpriteAtlas atlas(backend);
    // A picture one texel too wide gets an empty slot, and no page is opened for it.
    EXPECT_FALSE(atlas.Add(Numbered(0, SpriteAtlas::kLargestSide + 1, 4)));
    EXPECT_EQ(atlas.PageCount(), 0);

    std::vector<std::pair<Bitmap, SpriteAtlas::Slot>> added;
    constexpr int kLargest = SpriteAtlas::kLargestSide;
    const int sizes[][2] = {{1, 1}, {kLargest, kLargest}, {37, 16}, {72, 96}, {16, 37}, {kLargest - 1, 3}, {9, 100}};
    for (int i = 0; i < 400; ++i) {
        Bitmap picture = Numbered(i, sizes[i % std::size(sizes)][0], sizes[i % std::size(sizes)][1]);
        SpriteAtlas::Slot slot = atlas.Add(picture);
        // The slot has to be kept, or its place would be free for the next picture.
        added.emplace_back(std::move(picture), std::move(slot));
    }
    EXPECT_GT(atlas.PageCount(), 1);

    for (std::size_t i = 0; i < added.size(); ++i) {
        const auto& [picture, slot] = added[i];
        const PixelRect& place = slot.Place();
        ASSERT_EQ(place.width, picture.width);
        ASSERT_EQ(place.height, picture.height);
        const auto& page = static_cast<const KeptTexture*>(slot.Page())->pixels;
        // Runs one texel beyond each side; the clamp turns those outer positions into the nearest
        // edge texel, which is what the border must repeat.
        for (int y = -1; y <= picture.height; ++y) {
            for (int x = -1; x <= picture.width; ++x) {
                const Pixel edge =
                    picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
                ASSERT_EQ(page.At(place.x + x, place.y + y), edge) << i << " at " << x << ", " << y;
            }
        }
        for (std::size_t j = 0; j < i; ++j) {
            const auto& other = added[j].second;
            // Grown by the border, so a 37 by 16 picture claims 39 by 18, and even borders may not
            // be shared.
            const PixelRect a{place.x - 1, place.y - 1, place.width + 2, place.height + 2};
            const PixelRect b{other.Place().x - 1, other.Place().y - 1, other.Place().width + 2,
                              other.Place().height + 2};
            EXPECT_FALSE(other.Page() == slot.Page() && Overlap(a, b)) << i << " and " << j;
        }
    }
}

TEST(SpriteAtlas, PlacesThatAreGivenBackAreTakenAgainAndAnEmptyPageIsLetGo)
{
    KeepingBackend backend;
    SpriteAtlas atlas(backend);
    // A fixed seed, so that each run uses the same sequence.
    std::mt19937 random(7);
    std::vector<SpriteAtlas::Slot> live;
    int most = 0;
    // Customers, icons and buttons of many sizes come and go with the towns. Two hundred of them fill about two pages,
    // and what is given back must keep serving, or the pages would pile up.
    for (int round = 0; round < 300; ++round) {
        // Shuffled before the cut, so that the half given back leaves gaps scattered over the
        // pages.
        std::shuffle(live.begin(), live.end(), random);
        live.resize(live.size() / 2);
        while (live.size() < 200)
            live.push_back(atlas.Add(Numbered(0, 8 + int(random() % 120), 8 + int(random() % 120))));
        most = std::max(most, atlas.PageCount());
    }
    EXPECT_LE(most, 3);
    live.clear();
    EXPECT_EQ(atlas.PageCount(), 0);
}

#include "engine/assets/Bitmap.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Pixel kRed{0, 0, 255, 255};
constexpr Pixel kBlue{255, 0, 0, 255};
constexpr Pixel kClear{0, 0, 0, 0};

Bitmap Row(std::initializer_list<Pixel> pixels)
{
    Bitmap row(int(pixels.size()), 1);
    int x = 0;
    for (const Pixel pixel : pixels)
        row.At(x++, 0) = pixel;
    return row;
}

} // namespace

// A clear pixel lowers the alpha of what covers it and lends it none of its colour, or edges would go dark.
TEST(Bitmap, ShrinksByCoverageWithoutTheColourOfClearPixels)
{
    const Bitmap halves = Row({kRed, kRed, kClear, kClear}).Shrunk(1, 1);
    EXPECT_EQ(halves.At(0, 0), (Pixel{0, 0, 255, 128}));

    const Bitmap thirds = Row({kRed, kBlue, kClear}).Shrunk(2, 1);
    EXPECT_EQ(thirds.At(0, 0), (Pixel{85, 0, 170, 255}));
    EXPECT_EQ(thirds.At(1, 0), (Pixel{255, 0, 0, 85}));

    const Bitmap clear = Row({kClear, kClear}).Shrunk(1, 1);
    EXPECT_EQ(clear.At(0, 0).a, 0);
}

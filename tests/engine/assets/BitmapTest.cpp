#include "engine/assets/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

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

namespace {

// Shows a pattern of colours with clear runs and partial alphas, the shown part away from both sides.
Bitmap Patterned(int width, int height)
{
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (x < width / 3 || x >= width - width / 5 || (x + y) % 7 == 0)
                continue;
            picture.At(x, y) = {std::uint8_t(x * 37), std::uint8_t(y * 53), std::uint8_t((x + y) * 29),
                                std::uint8_t((x * y) % 3 == 0 ? 255 : 40 + (x * 11 + y * 5) % 200)};
        }
    }
    return picture;
}

// The same average worked out the plain way, pixel by pixel, in doubles.
Pixel AverageCovering(const Bitmap& picture, int x, int y, int columns, int rows)
{
    const auto overlap = [](int index, int shortLength, int longLength, int covered) {
        const double from = double(index) * longLength / shortLength;
        const double to = double(index + 1) * longLength / shortLength;
        return std::max(0.0, std::min(to, covered + 1.0) - std::max(from, double(covered)));
    };
    double blue = 0, green = 0, red = 0, shown = 0, area = 0;
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            const double share = overlap(x, columns, picture.width, column) * overlap(y, rows, picture.height, row);
            const Pixel pixel = picture.At(column, row);
            blue += share * pixel.a * pixel.b;
            green += share * pixel.a * pixel.g;
            red += share * pixel.a * pixel.r;
            shown += share * pixel.a;
            area += share;
        }
    }
    if (shown == 0)
        return {};
    const auto rounded = [](double value) { return std::uint8_t(std::lround(value)); };
    return {rounded(blue / shown), rounded(green / shown), rounded(red / shown), rounded(shown / area)};
}

} // namespace

// Odd and wide sizes, where a small pixel covers two or three of the large ones and the shares differ from column to
// column and from row to row. Results lie within a level of the exact ones.
TEST(Bitmap, ShrinksEachPixelToTheAverageOfWhatItCovers)
{
    struct Case {
        int width, height, columns, rows;
    };
    for (const auto [width, height, columns, rows] :
         {Case{7, 3, 3, 2}, Case{53, 5, 37, 4}, Case{41, 1, 17, 1}, Case{1, 13, 1, 5}, Case{96, 67, 68, 48},
          Case{5, 4, 5, 4}, Case{20, 3, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height << " to " << columns << "x" << rows);
        const Bitmap picture = Patterned(width, height);
        const Bitmap small = picture.Shrunk(columns, rows);
        ASSERT_EQ(small.width, columns);
        ASSERT_EQ(small.height, rows);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                const Pixel made = small.At(x, y);
                const Pixel exact = AverageCovering(picture, x, y, columns, rows);
                for (const auto channel : {&Pixel::b, &Pixel::g, &Pixel::r, &Pixel::a})
                    ASSERT_LE(std::abs(made.*channel - exact.*channel), 1) << "at " << x << ", " << y;
            }
        }
    }
}

// A clear pixel beside a shown one takes its shown neighbours' colour, each as much as it shows, and stays clear. At
// the top and bottom the edge row counts twice; beyond the sides there is nothing.
TEST(Bitmap, BleedsTheColourOfShownNeighboursIntoClearOnes)
{
    constexpr Pixel kFaintBlue{255, 0, 0, 85};
    constexpr Pixel kRedAndBlue{64, 0, 191, 0};
    constexpr Pixel kBlueBled{255, 0, 0, 0};
    constexpr Pixel kRedBled{0, 0, 255, 0};
    struct Case {
        Bitmap picture;
        std::vector<Pixel> bled;
    };
    Bitmap corners(3, 2);
    corners.At(0, 0) = kRed;
    corners.At(2, 0) = kFaintBlue;
    std::vector<Pixel> far(40, kClear);
    far[36] = far[38] = kBlueBled;
    far[37] = kBlue;
    Bitmap wide(40, 1);
    wide.At(37, 0) = kBlue;
    for (Case test :
         {Case{corners, {kRed, kRedAndBlue, kFaintBlue, kRedBled, kRedAndBlue, kBlueBled}}, Case{wide, far}}) {
        SCOPED_TRACE(testing::Message() << test.picture.width << "x" << test.picture.height);
        test.picture.BleedEdges();
        EXPECT_EQ(test.picture.pixels, test.bled);
    }
}

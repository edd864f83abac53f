#include "engine/assets/Bitmap.h"

#include <glm/vec4.hpp>

#include <algorithm>

namespace engine {
namespace {

// An average in which each pixel's colour counts as much as the pixel shows.
struct Average {
    void Add(Pixel pixel, float weight = 1)
    {
        sum += glm::vec4(pixel.b, pixel.g, pixel.r, 1) * (float(pixel.a) * weight);
    }

    // The weights must have added up to 1 for the alpha to mean anything.
    Pixel Result() const
    {
        if (sum.w <= 0)
            return {};
        const glm::vec4 color = sum / sum.w + 0.5f;
        return {std::uint8_t(color.x), std::uint8_t(color.y), std::uint8_t(color.z),
                std::uint8_t(std::min(sum.w + 0.5f, 255.0f))};
    }

    glm::vec4 sum{0};
};

// Visits the pixels of a longer row that one pixel of a shorter row covers, each with its share.
template <class Visit>
void ForEachCovered(int index, int shortLength, int longLength, Visit visit)
{
    const int from = index * longLength;
    const int to = from + longLength;
    for (int i = from / shortLength; i * shortLength < to; ++i)
        visit(i, float(std::min((i + 1) * shortLength, to) - std::max(i * shortLength, from)) / float(longLength));
}

} // namespace

bool Bitmap::IsOpaque() const
{
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::Shrunk(int columns, int rows) const
{
    Bitmap small(columns, rows);
    std::vector<Average> row;
    for (int y = 0; y < rows; ++y) {
        row.assign(width, {});
        ForEachCovered(y, rows, height, [&](int source, float share) {
            for (int x = 0; x < width; ++x) {
                // A clear pixel adds nothing, and pictures are clear around their shapes.
                if (const Pixel pixel = At(x, source); pixel.a != 0)
                    row[x].Add(pixel, share);
            }
        });
        for (int x = 0; x < columns; ++x) {
            Average average;
            ForEachCovered(x, columns, width, [&](int source, float share) { average.sum += row[source].sum * share; });
            small.At(x, y) = average.Result();
        }
    }
    return small;
}

void Bitmap::MakeGrey()
{
    // Lifted a little towards white: plain luminance turns the bright buttons to mud.
    for (Pixel& pixel : pixels) {
        const int luminance = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8;
        pixel.r = pixel.g = pixel.b = std::uint8_t(luminance + (255 - luminance) / 5);
    }
}

void Bitmap::BleedEdges()
{
    for (int y = 0; y < height; ++y) {
        const Pixel* above = &At(0, std::max(y - 1, 0));
        const Pixel* below = &At(0, std::min(y + 1, height - 1));
        Pixel* row = &At(0, y);
        for (int x = 0; x < width; ++x) {
            if (row[x].a != 0)
                continue;
            const int left = std::max(x - 1, 0);
            const int right = std::min(x + 1, width - 1);
            if (!(above[left].a | above[x].a | above[right].a | row[left].a | row[right].a | below[left].a |
                  below[x].a | below[right].a))
                continue;
            Average around;
            for (int column = left; column <= right; ++column) {
                around.Add(above[column]);
                around.Add(row[column]);
                around.Add(below[column]);
            }
            row[x] = around.Result();
            row[x].a = 0;
        }
    }
}

} // namespace engine

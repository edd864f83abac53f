#include "engine/assets/Bitmap.h"

#include <glm/vec4.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <tuple>

namespace engine {
namespace {

constexpr std::size_t kChannels = 4;
constexpr std::size_t kAlphaByte = 3;
// Where each channel's sum goes among a pixel's four, in the order that they are premultiplied in.
constexpr std::size_t kBlueSum = 0, kRedSum = 1, kGreenSum = 2, kAlphaSum = 3;
// Pixels looked over at once, to pass by those that are all clear: pictures are clear around their shapes.
constexpr int kChunk = 16;
// Shares are multiplied in as 16 bits, and a column's sums of premultiplied channels times shares, which add up to the
// height, must fit in a signed 32 bits.
constexpr int kLongestShrunkSide = 1 << 15;
// Premultiplying reads a pixel's four bytes as one number, blue lowest.
static_assert(std::endian::native == std::endian::little);

// An average in which each pixel's colour counts as much as the pixel shows, for a clear pixel to take.
struct Average {
    void Add(Pixel pixel) { sum += glm::vec4(pixel.b, pixel.g, pixel.r, 1) * float(pixel.a); }

    // The colour, left clear.
    Pixel Result() const
    {
        if (sum.w <= 0)
            return {};
        const glm::vec4 color = sum / sum.w + 0.5f;
        return {std::uint8_t(color.x), std::uint8_t(color.y), std::uint8_t(color.z), 0};
    }

    glm::vec4 sum{0};
};

// Visits the pixels of a longer row that one pixel of a shorter row covers, each with its share in parts of which the
// whole row has `longLength`.
template <class Visit>
void ForEachCovered(int index, int shortLength, int longLength, Visit visit)
{
    const std::int64_t from = std::int64_t(index) * longLength;
    const std::int64_t to = from + longLength;
    for (std::int64_t i = from / shortLength; i * shortLength < to; ++i)
        visit(int(i), std::uint32_t(std::min((i + 1) * shortLength, to) - std::max(i * shortLength, from)));
}

// What each pixel of a shorter row covers of a longer one, worked out once for all the rows of a shrink. Each has as
// many shares as the one that covers the most, the ones past its end nothing, so that every pixel takes the same
// short loop.
struct Spans {
    Spans(int shortLength, int longLength)
    {
        for (int index = 0; index < shortLength; ++index) {
            int count = 0;
            ForEachCovered(index, shortLength, longLength, [&](int, std::uint32_t) { ++count; });
            taps = std::max(taps, count);
        }
        firsts.reserve(std::size_t(shortLength));
        shares.resize(std::size_t(shortLength) * std::size_t(taps));
        for (int index = 0; index < shortLength; ++index) {
            firsts.push_back(int(std::int64_t(index) * longLength / shortLength));
            std::uint16_t* share = &shares[std::size_t(index) * std::size_t(taps)];
            ForEachCovered(index, shortLength, longLength, [&](int covered, std::uint32_t part) {
                share[covered - firsts.back()] = std::uint16_t(part);
            });
        }
    }

    // Pixel `index` covers the longer row's pixels from firsts[index] on, each by its share.
    const std::uint16_t* SharesOf(int index) const { return &shares[std::size_t(index) * std::size_t(taps)]; }

    int taps = 0;
    std::vector<int> firsts;
    std::vector<std::uint16_t> shares;
};

const std::uint8_t* BytesOf(const Pixel* pixels)
{
    return reinterpret_cast<const std::uint8_t*>(pixels);
}

// The columns from the first shown pixel of a row to just past the last. Looked for a chunk at a time from each end.
std::pair<int, int> ShownPart(const Pixel* row, int width)
{
    const auto isShown = [&](int from, int to) {
        std::uint8_t any = 0;
        for (int x = from; x < to; ++x)
            any |= row[x].a;
        return any != 0;
    };
    int from = 0;
    while (from < width && !isShown(from, std::min(from + kChunk, width)))
        from += kChunk;
    if (from >= width)
        return {0, 0};
    int to = width;
    while (!isShown(std::max(to - kChunk, from), to))
        to -= kChunk;
    while (row[from].a == 0)
        ++from;
    while (row[to - 1].a == 0)
        --to;
    return {from, to};
}

// Multiplies the colours of pixels `from` to `to` of a row by their alpha, which leaves each in 16 bits. Whole pixels
// at a time, which the compiler does several at once, and two channels to each 32-bit half of a pixel's product, which
// carries nothing from one into the other: blue and red, then green and the alpha.
void Premultiply(const Pixel* row, int from, int to, std::uint16_t* shown)
{
    for (int x = from; x < to; ++x) {
        const auto pixel = std::bit_cast<std::uint32_t>(row[x]);
        const std::uint32_t alpha = pixel >> 24;
        const std::array<std::uint32_t, 2> pairs{(pixel & 0x00ff00ff) * alpha,
                                                 (pixel >> 8 & 0xff) * alpha | alpha << 16};
        std::memcpy(shown + std::size_t(x) * kChannels, pairs.data(), sizeof(pairs));
    }
}

// Adds `share` times each of a run of premultiplied channels to its sum. 16 bits times 16 bits, which the compiler
// does eight at a time.
void AddShare(const std::uint16_t* shown, std::size_t count, std::uint16_t share, std::int32_t* sums)
{
    for (std::size_t i = 0; i < count; ++i)
        sums[i] += std::int32_t(std::uint32_t(shown[i]) * std::uint32_t(share));
}

// A source row multiplied by its alpha, kept while the next small row needs it too.
struct ShownRow {
    int row = -1;
    int from = 0;
    int to = 0;
    std::vector<std::uint16_t> channels;
};

// The first byte of 1 from `from` on, or `to`. The library's search goes many bytes at a time.
const std::uint8_t* NextOne(const std::uint8_t* from, const std::uint8_t* to)
{
    const void* one = std::memchr(from, 1, std::size_t(to - from));
    return one ? static_cast<const std::uint8_t*>(one) : to;
}

} // namespace

bool Bitmap::IsOpaque() const
{
    // A chunk at a time without stopping inside it, which the compiler does many pixels at once: a town's ground is
    // two million pixels that are all opaque.
    constexpr std::size_t kPixelsAtOnce = 64;
    for (std::size_t first = 0; first < pixels.size(); first += kPixelsAtOnce) {
        std::uint8_t all = 0xff;
        for (std::size_t i = first; i < std::min(first + kPixelsAtOnce, pixels.size()); ++i)
            all &= pixels[i].a;
        if (all != 0xff)
            return false;
    }
    return true;
}

// Each pixel's share of a small one is (part of its row) x (part of its column), out of width x height, so the sums are
// whole numbers and exact. Only their quotients are floats, which can put a result that lies within a hair of a half a
// level away from the exact one, as the sums in floats that these replaced could too.
Bitmap Bitmap::Shrunk(int columns, int rows) const
{
    if (width > kLongestShrunkSide || height > kLongestShrunkSide)
        throw std::length_error("cannot shrink a picture so large");
    Bitmap small(columns, rows);
    if (width == 0 || height == 0)
        return small;
    const Spans across(columns, width);
    const Spans down(rows, height);
    const float perWhole = 1.0f / float(std::int64_t(width) * height);
    // Room past the last column for the shares that cover nothing.
    std::vector<std::int32_t> sums((std::size_t(width) + std::size_t(across.taps)) * kChannels);
    // A small row's source rows each have a place of their own, so that the next small row finds its first one made.
    std::vector<ShownRow> shownRows(std::size_t(down.taps));
    for (int y = 0; y < rows; ++y) {
        std::ranges::fill(sums, 0);
        int shownFrom = width;
        int shownTo = 0;
        for (int tap = 0; tap < down.taps; ++tap) {
            const std::uint16_t share = down.SharesOf(y)[tap];
            if (share == 0)
                continue;
            const int source = down.firsts[y] + tap;
            ShownRow& shown = shownRows[std::size_t(source % down.taps)];
            if (shown.row != source) {
                shown.row = source;
                std::tie(shown.from, shown.to) = ShownPart(&At(0, source), width);
                shown.channels.resize(std::size_t(width) * kChannels);
                Premultiply(&At(0, source), shown.from, shown.to, shown.channels.data());
            }
            if (shown.from == shown.to)
                continue;
            const std::size_t first = std::size_t(shown.from) * kChannels;
            AddShare(shown.channels.data() + first, std::size_t(shown.to - shown.from) * kChannels, share,
                     sums.data() + first);
            shownFrom = std::min(shownFrom, shown.from);
            shownTo = std::max(shownTo, shown.to);
        }
        if (shownFrom >= shownTo)
            continue;
        // The small pixels that cover any of the shown ones.
        const int firstColumn = int(std::int64_t(shownFrom) * columns / width);
        const int lastColumn = int((std::int64_t(shownTo) * columns + width - 1) / width);
        for (int x = firstColumn; x < lastColumn; ++x) {
            const std::int32_t* covered = sums.data() + std::size_t(across.firsts[x]) * kChannels;
            const std::uint16_t* shares = across.SharesOf(x);
            std::array<std::int64_t, kChannels> sum{};
            for (int tap = 0; tap < across.taps; ++tap, covered += kChannels) {
                for (std::size_t channel = 0; channel < kChannels; ++channel)
                    sum[channel] += std::int64_t(covered[channel]) * shares[tap];
            }
            if (sum[kAlphaSum] == 0)
                continue;
            const float perShown = 1.0f / float(sum[kAlphaSum]);
            const auto channel = [&](std::size_t channel) {
                return std::uint8_t(std::lround(float(sum[channel]) * perShown));
            };
            small.At(x, y) = {channel(kBlueSum), channel(kGreenSum), channel(kRedSum),
                              std::uint8_t(std::min(std::lround(float(sum[kAlphaSum]) * perWhole), 255l))};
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

// Most pixels are shown, or clear far from an edge, so the clear pixels beside a shown one are first found with ORs
// of the alphas, byte by byte, which the compiler does sixteen at a time. Only those few are averaged, as before, and
// bleeding leaves every alpha as it was, so the ones still to be found are not moved by the ones already bled.
void Bitmap::BleedEdges()
{
    if (width == 0)
        return;
    const auto columns = std::size_t(width);
    const std::size_t rowBytes = columns * kChannels;
    // A column's three pixels together, with a clear pixel's room on either side, where there is nothing.
    std::vector<std::uint8_t> near(rowBytes + 2 * kChannels);
    // 1 for each clear pixel beside a shown one.
    std::vector<std::uint8_t> bleeds(columns);
    for (int y = 0; y < height; ++y) {
        const Pixel* above = &At(0, std::max(y - 1, 0));
        const Pixel* below = &At(0, std::min(y + 1, height - 1));
        Pixel* row = &At(0, y);
        const std::uint8_t* aboveBytes = BytesOf(above);
        const std::uint8_t* middleBytes = BytesOf(row);
        const std::uint8_t* belowBytes = BytesOf(below);
        for (std::size_t i = 0; i < rowBytes; ++i)
            near[i + kChannels] = aboveBytes[i] | middleBytes[i] | belowBytes[i];
        for (std::size_t x = 0; x < columns; ++x) {
            const std::size_t alpha = x * kChannels + kAlphaByte;
            const auto around = std::uint8_t(near[alpha] | near[alpha + kChannels] | near[alpha + 2 * kChannels]);
            bleeds[x] = std::uint8_t(middleBytes[alpha] == 0 && around != 0);
        }
        const std::uint8_t* const end = bleeds.data() + columns;
        for (const std::uint8_t* bleed = NextOne(bleeds.data(), end); bleed != end; bleed = NextOne(bleed + 1, end)) {
            const int x = int(bleed - bleeds.data());
            Average around;
            for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
                around.Add(above[column]);
                around.Add(row[column]);
                around.Add(below[column]);
            }
            row[x] = around.Result();
        }
    }
}

} // namespace engine

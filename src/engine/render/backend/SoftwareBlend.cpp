#include "engine/render/backend/SoftwareBlend.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

using Argb = std::uint32_t;

// Every other channel, so that one multiplication serves two.
constexpr Argb kEvenChannels = 0x00ff00ff;
// Texel coordinates are stepped as whole numbers of this unit.
constexpr int kFractionBits = 16;
constexpr float kFixedOne = 1 << kFractionBits;
constexpr float kRoundingSlack = 0.01f;
constexpr Argb kOpaque = 0xff000000;
// Pixels whose texels are looked over at once, to pass by those that are all clear, or all opaque and untinted.
constexpr std::size_t kChunk = 16;
constexpr std::size_t kChannels = 4;
constexpr std::size_t kAlphaByte = 3;
constexpr std::array<std::uint8_t, 4> kUntinted{255, 255, 255, 255};

// `share` is of the second, out of 256.
Argb Between(Argb from, Argb to, Argb share)
{
    const auto mix = [share](Argb a, Argb b) {
        return (a & kEvenChannels) * (256 - share) + (b & kEvenChannels) * share;
    };
    return (mix(from, to) >> 8 & kEvenChannels) | (mix(from >> 8, to >> 8) & ~kEvenChannels);
}

inline Argb Tinted(Argb texel, const std::array<std::uint8_t, 4>& rgba)
{
    const auto channel = [texel](int shift, Argb tint) { return (texel >> shift & 0xff) * (tint + 1) >> 8 << shift; };
    return channel(16, rgba[0]) | channel(8, rgba[1]) | channel(0, rgba[2]) | channel(24, rgba[3]);
}

// Byte by byte, which the compiler does sixteen at a time.
void Wash(std::span<Argb> run, Argb color)
{
    const auto share = std::uint16_t((color >> 24) + (color >> 31));
    const auto kept = std::uint16_t(256 - share);
    const auto part = [&](int shift) { return std::uint16_t(((color | 0xff000000) >> shift & 0xff) * share); };
    const std::array added{part(0), part(8), part(16), part(24)};
    auto* bytes = reinterpret_cast<std::uint8_t*>(run.data());
    for (std::size_t i = 0; i < run.size_bytes(); i += added.size()) {
        for (std::size_t channel = 0; channel < added.size(); ++channel)
            bytes[i + channel] = std::uint8_t(std::uint16_t(bytes[i + channel] * kept + added[channel]) >> 8);
    }
}

Argb Sample(const PixelRows picture, int u, int v)
{
    u = std::clamp(u, 0, (picture.width - 1) << kFractionBits);
    v = std::clamp(v, 0, (picture.height - 1) << kFractionBits);
    const Argb rightShare = u >> (kFractionBits - 8) & 0xff;
    const Argb lowerShare = v >> (kFractionBits - 8) & 0xff;
    const Argb* upper = picture.pixels + (v >> kFractionBits) * picture.stride + (u >> kFractionBits);
    const Argb* lower = lowerShare ? upper + picture.stride : upper;
    const int right = rightShare ? 1 : 0;
    if (upper[0] == lower[right] && upper[right] == lower[0] && upper[0] == lower[0])
        return upper[0];
    return Between(Between(upper[0], upper[right], rightShare), Between(lower[0], lower[right], rightShare),
                   lowerShare);
}

// Where a pixel's centre falls among a picture's texels along one axis: the texel before it, the one after, and the
// share of the one after, out of 256.
struct TexelPair {
    int before = 0;
    int after = 0;
    Argb share = 0;
};

// For the pixel that lies `pixel` from the first of `pixels`, which show `texels` texels.
TexelPair TexelAt(int pixel, int pixels, int texels, bool isMirrored)
{
    const std::int64_t along = isMirrored ? pixels - 1 - pixel : pixel;
    // The pixel's centre lies (along + 1/2) * texels / pixels texels in, and a texel's own centre half a texel in.
    // Whole numbers keep a copy that is not scaled exact.
    const std::int64_t fixed = ((2 * along + 1) * texels - pixels) * (std::int64_t(1) << kFractionBits) / (2 * pixels);
    const std::int64_t within = std::clamp<std::int64_t>(fixed, 0, std::int64_t(texels - 1) << kFractionBits);
    const int before = int(within >> kFractionBits);
    const auto share = Argb(within >> (kFractionBits - 8) & 0xff);
    return {before, share ? before + 1 : before, share};
}

// The order of a pixel's bytes in memory.
constexpr std::size_t kBlueByte = 0, kGreenByte = 1, kRedByte = 2;
// Added to each byte of a tinted texel that is laid over the screen, which gives it an opaque alpha byte to mix with
// the screen's: mixing the opaque with the opaque stays opaque.
constexpr std::array<std::uint16_t, kChannels> kOpaqueAlpha{0, 0, 0, 0xff};

// A tint as factors out of 256, the colours' in the order of a pixel's bytes.
struct ByteTint {
    std::array<std::uint16_t, kAlphaByte> colors{};
    std::uint16_t alpha = 0;

    // The factors of all four bytes, for a loop to keep a copy of its own: the bytes that it writes might otherwise be
    // the tint, for all the compiler knows. A texel's alpha goes into its share, not into the screen.
    std::array<std::uint16_t, kChannels> Factors() const { return {colors[0], colors[1], colors[2], 0}; }
};

ByteTint TintOfBytes(const std::array<std::uint8_t, 4>& rgba)
{
    ByteTint tint;
    tint.colors[kRedByte] = std::uint16_t(rgba[0] + 1);
    tint.colors[kGreenByte] = std::uint16_t(rgba[1] + 1);
    tint.colors[kBlueByte] = std::uint16_t(rgba[2] + 1);
    tint.alpha = std::uint16_t(rgba[3] + 1);
    return tint;
}

std::uint8_t* BytesOf(Argb* pixels)
{
    return reinterpret_cast<std::uint8_t*>(pixels);
}

const std::uint8_t* BytesOf(const Argb* pixels)
{
    return reinterpret_cast<const std::uint8_t*>(pixels);
}

// The loops below go byte by byte, as Wash does, and treat the four bytes of a pixel alike, so that the compiler does
// sixteen bytes at a time. Sixteen bits hold the sum of a share and what it leaves.

// Mixes two runs of texels, `share` of the second out of 256.
void MixRows(const Argb* first, const Argb* second, Argb share, std::size_t count, Argb* mixed)
{
    const auto secondShare = std::uint16_t(share);
    const auto firstShare = std::uint16_t(256 - share);
    const std::uint8_t* from = BytesOf(first);
    const std::uint8_t* to = BytesOf(second);
    std::uint8_t* out = BytesOf(mixed);
    for (std::size_t i = 0; i < count * kChannels; ++i)
        out[i] = std::uint8_t(std::uint16_t(from[i] * firstShare + to[i] * secondShare) >> 8);
}

// Mixes each texel with the one after it by the share of its own byte, which is out of 256.
void MixAcross(const Argb* before, const Argb* after, const std::uint16_t* shares, std::size_t count, Argb* mixed)
{
    const std::uint8_t* from = BytesOf(before);
    const std::uint8_t* to = BytesOf(after);
    std::uint8_t* out = BytesOf(mixed);
    for (std::size_t i = 0; i < count * kChannels; ++i)
        out[i] = std::uint8_t(std::uint16_t(from[i] * std::uint16_t(256 - shares[i]) + to[i] * shares[i]) >> 8);
}

void LayTinted(Argb* pixels, const Argb* texels, std::size_t count, const ByteTint& tint)
{
    const auto factors = tint.Factors();
    const std::uint8_t* above = BytesOf(texels);
    std::uint8_t* below = BytesOf(pixels);
    for (std::size_t i = 0; i < count * kChannels; i += kChannels) {
        for (std::size_t channel = 0; channel < kChannels; ++channel)
            below[i + channel] =
                std::uint8_t((std::uint16_t(above[i + channel] * factors[channel]) >> 8) + kOpaqueAlpha[channel]);
    }
}

// The texel's alpha after the tint, as a share out of 256 that reaches the whole of it when opaque.
inline std::uint16_t ShareOf(std::uint8_t alpha, std::uint16_t tint)
{
    const auto tinted = std::uint16_t(std::uint16_t(alpha * tint) >> 8);
    return std::uint16_t(tinted + (tinted >> 7));
}

void LayOver(Argb* pixels, const Argb* texels, std::size_t count, const ByteTint& tint)
{
    const auto factors = tint.Factors();
    const std::uint8_t* above = BytesOf(texels);
    std::uint8_t* below = BytesOf(pixels);
    for (std::size_t i = 0; i < count * kChannels; i += kChannels) {
        const std::uint16_t share = ShareOf(above[i + kAlphaByte], tint.alpha);
        const auto kept = std::uint16_t(256 - share);
        for (std::size_t channel = 0; channel < kChannels; ++channel) {
            const auto color =
                std::uint16_t((std::uint16_t(above[i + channel] * factors[channel]) >> 8) + kOpaqueAlpha[channel]);
            below[i + channel] = std::uint8_t(std::uint16_t(below[i + channel] * kept + color * share) >> 8);
        }
    }
}

void LayAdded(Argb* pixels, const Argb* texels, std::size_t count, const ByteTint& tint)
{
    const auto factors = tint.Factors();
    const std::uint8_t* above = BytesOf(texels);
    std::uint8_t* below = BytesOf(pixels);
    for (std::size_t i = 0; i < count * kChannels; i += kChannels) {
        const std::uint16_t share = ShareOf(above[i + kAlphaByte], tint.alpha);
        for (std::size_t channel = 0; channel < kChannels; ++channel) {
            const auto color = std::uint16_t(std::uint16_t(above[i + channel] * factors[channel]) >> 8);
            const auto sum = std::uint16_t(below[i + channel] + (std::uint16_t(color * share) >> 8));
            below[i + channel] = std::uint8_t(std::min<std::uint16_t>(sum, 0xff));
        }
    }
}

// Lays a run of texels on as many pixels. A chunk that is all clear costs a glance, and one that is all opaque and
// untinted a copy, which is most of a glyph's pixels or a panel's.
void Lay(std::span<Argb> run, const Argb* texels, const ByteTint& tint, bool isUntinted, Laying laying)
{
    if (laying == Laying::Cover) {
        if (isUntinted)
            std::copy_n(texels, run.size(), run.data());
        else
            LayTinted(run.data(), texels, run.size(), tint);
        return;
    }
    for (std::size_t first = 0; first < run.size(); first += kChunk) {
        const std::size_t count = std::min(kChunk, run.size() - first);
        const Argb* chunk = texels + first;
        Argb any = 0;
        Argb all = ~Argb(0);
        for (std::size_t i = 0; i < count; ++i) {
            any |= chunk[i];
            all &= chunk[i];
        }
        if (any >> 24 == 0)
            continue;
        if (laying == Laying::Add)
            LayAdded(run.data() + first, chunk, count, tint);
        else if (isUntinted && all >= kOpaque)
            std::copy_n(chunk, count, run.data() + first);
        else
            LayOver(run.data() + first, chunk, count, tint);
    }
}

// Kept from draw to draw, so that drawing allocates nothing once the widest quad has been drawn.
struct Scratch {
    std::vector<TexelPair> columns;
    // The share of each byte of a row in the texel after its own.
    std::vector<std::uint16_t> columnShares;
    std::vector<Argb> mixedRow;
    std::vector<Argb> before;
    std::vector<Argb> after;
    std::vector<Argb> sampled;
};

Scratch& ReusedScratch()
{
    thread_local Scratch scratch;
    return scratch;
}

// The texels that a quad shows, such as the middle of a nine-slice.
PixelRows PartOf(const PixelRows& picture, const PixelQuad& quad)
{
    const glm::ivec2 size(picture.width, picture.height);
    const glm::ivec2 low(glm::floor(glm::min(quad[0].uv, quad[2].uv) * Vec2(size) + kRoundingSlack));
    const glm::ivec2 high(glm::ceil(glm::max(quad[0].uv, quad[2].uv) * Vec2(size) - kRoundingSlack));
    const glm::ivec2 first = glm::clamp(low, glm::ivec2(0), size - 1);
    const glm::ivec2 end = glm::clamp(high, first + 1, size);
    return {picture.pixels + first.y * picture.stride + first.x, end.x - first.x, end.y - first.y, picture.stride};
}

bool IsOneColor(const PixelRows& picture)
{
    // Most pictures differ at the middle from their corner, which spares a scan of their clear margins on every draw.
    if (picture.pixels[picture.height / 2 * picture.stride + picture.width / 2] != *picture.pixels)
        return false;
    for (int y = 0; y < picture.height; ++y) {
        const Argb* row = picture.pixels + y * picture.stride;
        if (std::any_of(row, row + picture.width, [&](Argb texel) { return texel != *picture.pixels; }))
            return false;
    }
    return true;
}

// Narrows a run of pixels to those at which start + x * step lies from 0 to 1.
void KeepWithinUnit(float start, float step, float& first, float& end)
{
    if (step == 0) {
        if (start < 0 || start >= 1)
            end = first;
        return;
    }
    const auto [low, high] = std::minmax({-start / step, (1 - start) / step});
    first = std::max(first, std::ceil(low));
    end = std::min(end, std::ceil(high));
}

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

Argb ToArgb(const std::array<std::uint8_t, 4>& rgba)
{
    return Argb(rgba[3]) << 24 | Argb(rgba[0]) << 16 | Argb(rgba[1]) << 8 | rgba[2];
}

// Narrows a row of pixels to those whose centres lie on a triangle's side of one of its edges, which runs from `from`
// to `to` and has the third corner at `other`. The ends are put in one order whichever triangle the edge belongs to, so
// that the two triangles that share it reckon the same crossing and each pixel goes to one of them.
void KeepWithinEdge(Vec2 from, Vec2 to, Vec2 other, float centreY, float& first, float& end)
{
    if (to.y < from.y || (to.y == from.y && to.x < from.x))
        std::swap(from, to);
    if (from.y == to.y) {
        const bool isBelow = other.y > from.y;
        if (isBelow ? centreY < from.y : centreY >= from.y)
            end = first;
        return;
    }
    const float crossing = from.x + (centreY - from.y) * ((to.x - from.x) / (to.y - from.y));
    // The first pixel whose centre lies at or beyond the crossing.
    const float pixel = std::ceil(crossing - 0.5f);
    if (Cross(to - from, other - from) < 0)
        first = std::max(first, pixel);
    else
        end = std::min(end, pixel);
}

void BlendTriangle(const PixelRows& screen, const PixelRect& clip, const PixelRows& picture, Laying laying,
                   const PixelVertex& a, const PixelVertex& b, const PixelVertex& c)
{
    const Vec2 toB = b.position - a.position;
    const Vec2 toC = c.position - a.position;
    const float area = Cross(toB, toC);
    if (area == 0 || !std::isfinite(area) || (a.rgba[3] == 0 && b.rgba[3] == 0 && c.rgba[3] == 0))
        return;
    const bool isOneColor = a.rgba == b.rgba && a.rgba == c.rgba;
    const float top = std::min({a.position.y, b.position.y, c.position.y});
    const float bottom = std::max({a.position.y, b.position.y, c.position.y});
    const auto clipTop = float(clip.y);
    const auto clipBottom = float(clip.y + clip.height);
    const int firstRow = int(std::floor(std::clamp(top, clipTop, clipBottom)));
    const int endRow = int(std::ceil(std::clamp(bottom, clipTop, clipBottom)));
    // Texel places, with a texel's centre half a texel in.
    const Vec2 size(picture.width, picture.height);
    const Vec2 uvAtA = a.uv * size - 0.5f;
    const Vec2 uvToB = (b.uv - a.uv) * size;
    const Vec2 uvToC = (c.uv - a.uv) * size;
    Scratch& scratch = ReusedScratch();
    const ByteTint untinted = TintOfBytes(kUntinted);

    for (int y = firstRow; y < endRow; ++y) {
        const float centreY = float(y) + 0.5f;
        auto first = float(clip.x);
        auto end = float(clip.x + clip.width);
        KeepWithinEdge(a.position, b.position, c.position, centreY, first, end);
        KeepWithinEdge(b.position, c.position, a.position, centreY, first, end);
        KeepWithinEdge(c.position, a.position, b.position, centreY, first, end);
        if (first >= end)
            continue;
        const std::span run(screen.pixels + y * screen.stride + int(first), std::size_t(end - first));
        if (isOneColor && !picture.pixels && laying == Laying::Over) {
            Wash(run, ToArgb(a.rgba));
            continue;
        }
        // The pixel's shares of b's corner and of c's, stepped along the row.
        const Vec2 place = Vec2(first + 0.5f, centreY) - a.position;
        float towardB = Cross(place, toC) / area;
        float towardC = Cross(toB, place) / area;
        const float stepB = toC.y / area;
        const float stepC = -toB.y / area;
        // The row's colours are worked out first, and laid as a picture's texels are.
        scratch.sampled.resize(run.size());
        for (Argb& color : scratch.sampled) {
            std::array<std::uint8_t, 4> rgba = a.rgba;
            for (std::size_t channel = 0; channel < rgba.size() && !isOneColor; ++channel) {
                const float from = a.rgba[channel];
                const float value =
                    from + towardB * (float(b.rgba[channel]) - from) + towardC * (float(c.rgba[channel]) - from);
                rgba[channel] = std::uint8_t(std::clamp(std::lround(value), 0l, 255l));
            }
            color = ToArgb(rgba);
            if (picture.pixels) {
                const Vec2 texel = (uvAtA + uvToB * towardB + uvToC * towardC) * kFixedOne;
                color = Tinted(Sample(picture, int(texel.x), int(texel.y)), rgba);
            }
            towardB += stepB;
            towardC += stepC;
        }
        Lay(run, scratch.sampled.data(), untinted, true, laying);
    }
}

} // namespace

void BlendTriangles(const PixelRows& screen, const PixelRect& clip, std::span<const PixelVertex> vertices,
                    std::span<const int> indices, const PixelRows& picture, Laying laying)
{
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        BlendTriangle(screen, clip, picture, laying, vertices[std::size_t(indices[i])],
                      vertices[std::size_t(indices[i + 1])], vertices[std::size_t(indices[i + 2])]);
}

void BlendQuad(const PixelRows& screen, const PixelRect& clip, const PixelRows& picture, const PixelQuad& quad,
               Laying laying)
{
    const Vec2 across = quad[1].position - quad[0].position;
    const Vec2 down = quad[3].position - quad[0].position;
    const float area = across.x * down.y - across.y * down.x;
    if (area == 0)
        return;
    // A pixel's place in the quad runs from (0, 0) to (1, 1). These are its steps along a row and a column.
    const Vec2 alongRow = Vec2(down.y, -across.y) / area;
    const Vec2 alongColumn = Vec2(-down.x, across.x) / area;
    const Vec2 size(picture.width, picture.height);
    const Vec2 firstTexel = quad[0].uv * size - 0.5f;
    const Vec2 texels = (quad[2].uv - quad[0].uv) * size;
    const glm::ivec2 step(glm::round(alongRow * texels * kFixedOne));
    const auto tint = quad[0].rgba;
    const PixelRows part = PartOf(picture, quad);
    const bool isOneColor = IsOneColor(part);
    Scratch& scratch = ReusedScratch();
    const ByteTint byteTint = TintOfBytes(tint);
    const bool isUntinted = tint == kUntinted;

    for (int y = clip.y; y < clip.y + clip.height; ++y) {
        const Vec2 offset = Vec2(0, y) + 0.5f - quad[0].position;
        const Vec2 place = alongRow * offset.x + alongColumn * offset.y;
        auto first = float(clip.x);
        auto end = float(clip.x + clip.width);
        KeepWithinUnit(place.x, alongRow.x, first, end);
        KeepWithinUnit(place.y, alongRow.y, first, end);
        if (first >= end)
            continue;
        const std::span run(screen.pixels + y * screen.stride + int(first), std::size_t(end - first));
        if (isOneColor && laying == Laying::Over) {
            Wash(run, Tinted(*part.pixels, tint));
            continue;
        }
        glm::ivec2 at((firstTexel + (place + alongRow * first) * texels) * kFixedOne);
        scratch.sampled.resize(run.size());
        for (Argb& texel : scratch.sampled) {
            texel = Sample(picture, at.x, at.y);
            at += step;
        }
        Lay(run, scratch.sampled.data(), byteTint, isUntinted, laying);
    }
}

void BlendUpright(const PixelRows& screen, const PixelRect& clip, const PixelRows& picture, const UprightPlace& place,
                  const std::array<std::uint8_t, 4>& tint, Laying laying)
{
    const PixelRect& to = place.pixels;
    const int left = std::max(clip.x, to.x);
    const int right = std::min(clip.x + clip.width, to.x + to.width);
    const int top = std::max(clip.y, to.y);
    const int bottom = std::min(clip.y + clip.height, to.y + to.height);
    if (left >= right || top >= bottom || (tint[3] == 0 && laying != Laying::Cover))
        return;
    const auto width = std::size_t(right - left);
    const auto runAt = [&](int y) { return std::span(screen.pixels + y * screen.stride + left, width); };
    Scratch& scratch = ReusedScratch();
    const bool isUntinted = tint == kUntinted;

    // A plain colour, or a picture of one such as the white texel that a dimmed background stretches.
    if (!picture.pixels || IsOneColor(picture)) {
        const Argb color = picture.pixels ? Tinted(*picture.pixels, tint) : ToArgb(tint);
        if (color >> 24 == 0 && laying != Laying::Cover)
            return;
        if (laying == Laying::Add)
            scratch.sampled.assign(width, color);
        // An opaque colour over the screen hides it as well.
        const bool hides = laying == Laying::Cover || (laying == Laying::Over && color >= kOpaque);
        for (int y = top; y < bottom; ++y) {
            if (hides)
                std::ranges::fill(runAt(y), color | kOpaque);
            else if (laying == Laying::Over)
                Wash(runAt(y), color);
            else
                Lay(runAt(y), scratch.sampled.data(), TintOfBytes(kUntinted), true, laying);
        }
        return;
    }

    // A copy across that is not scaled or mirrored reads the texel rows as they are.
    const bool isCopiedAcross = picture.width == to.width && !place.isMirroredAcross;
    const int skipped = left - to.x;
    int firstColumn = skipped;
    int endColumn = skipped + int(width);
    if (!isCopiedAcross) {
        scratch.columns.resize(width);
        scratch.columnShares.resize(width * kChannels);
        for (std::size_t i = 0; i < width; ++i) {
            scratch.columns[i] = TexelAt(skipped + int(i), to.width, picture.width, place.isMirroredAcross);
            std::fill_n(scratch.columnShares.begin() + std::ptrdiff_t(i * kChannels), kChannels,
                        std::uint16_t(scratch.columns[i].share));
        }
        const TexelPair& leftmost = scratch.columns.front();
        const TexelPair& rightmost = scratch.columns.back();
        firstColumn = std::min(leftmost.before, rightmost.before);
        endColumn = std::max(leftmost.after, rightmost.after) + 1;
        scratch.before.resize(width);
        scratch.after.resize(width);
        scratch.sampled.resize(width);
    }
    scratch.mixedRow.resize(std::size_t(picture.width));
    const ByteTint byteTint = TintOfBytes(tint);

    for (int y = top; y < bottom; ++y) {
        const TexelPair row = TexelAt(y - to.y, to.height, picture.height, place.isMirroredDown);
        const Argb* texels = picture.pixels + row.before * picture.stride;
        if (row.share) {
            MixRows(texels + firstColumn, texels + picture.stride + firstColumn, row.share,
                    std::size_t(endColumn - firstColumn), scratch.mixedRow.data() + firstColumn);
            texels = scratch.mixedRow.data();
        }
        if (isCopiedAcross) {
            texels += skipped;
        } else {
            for (std::size_t i = 0; i < width; ++i) {
                scratch.before[i] = texels[scratch.columns[i].before];
                scratch.after[i] = texels[scratch.columns[i].after];
            }
            MixAcross(scratch.before.data(), scratch.after.data(), scratch.columnShares.data(), width,
                      scratch.sampled.data());
            texels = scratch.sampled.data();
        }
        Lay(runAt(y), texels, byteTint, isUntinted, laying);
    }
}

} // namespace engine

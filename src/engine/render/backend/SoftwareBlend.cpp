#include "engine/render/backend/SoftwareBlend.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Argb = std::uint32_t;

// Every other channel, so that one multiplication serves two.
constexpr Argb kEvenChannels = 0x00ff00ff;
// Texel coordinates are stepped as whole numbers of this unit.
constexpr int kFractionBits = 16;
constexpr float kFixedOne = 1 << kFractionBits;
constexpr float kRoundingSlack = 0.01f;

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

Argb Over(Argb below, Argb color)
{
    const Argb alpha = color >> 24;
    return Between(below, color, alpha + (alpha >> 7)) | 0xff000000;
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

void BlendTriangle(const PixelRows& screen, const PixelRect& clip, const PixelVertex& a, const PixelVertex& b,
                   const PixelVertex& c)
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
        if (isOneColor) {
            Wash(run, ToArgb(a.rgba));
            continue;
        }
        // The pixel's shares of b's colour and of c's, stepped along the row.
        const Vec2 place = Vec2(first + 0.5f, centreY) - a.position;
        float towardB = Cross(place, toC) / area;
        float towardC = Cross(toB, place) / area;
        const float stepB = toC.y / area;
        const float stepC = -toB.y / area;
        for (Argb& pixel : run) {
            std::array<std::uint8_t, 4> rgba{};
            for (std::size_t channel = 0; channel < rgba.size(); ++channel) {
                const float from = a.rgba[channel];
                const float value =
                    from + towardB * (float(b.rgba[channel]) - from) + towardC * (float(c.rgba[channel]) - from);
                rgba[channel] = std::uint8_t(std::clamp(std::lround(value), 0l, 255l));
            }
            if (rgba[3])
                pixel = Over(pixel, ToArgb(rgba));
            towardB += stepB;
            towardC += stepC;
        }
    }
}

} // namespace

void BlendTriangles(const PixelRows& screen, const PixelRect& clip, std::span<const PixelVertex> vertices,
                    std::span<const int> indices)
{
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        BlendTriangle(screen, clip, vertices[std::size_t(indices[i])], vertices[std::size_t(indices[i + 1])],
                      vertices[std::size_t(indices[i + 2])]);
}

void BlendQuad(const PixelRows& screen, const PixelRect& clip, const PixelRows& picture, const PixelQuad& quad)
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
        if (isOneColor) {
            Wash(run, Tinted(*part.pixels, tint));
            continue;
        }
        glm::ivec2 at((firstTexel + (place + alongRow * first) * texels) * kFixedOne);
        for (Argb& pixel : run) {
            if (const Argb texel = Sample(picture, at.x, at.y); texel >> 24)
                pixel = Over(pixel, Tinted(texel, tint));
            at += step;
        }
    }
}

} // namespace engine

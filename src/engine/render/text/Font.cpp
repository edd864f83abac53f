#include "engine/render/text/Font.h"

#include "engine/assets/Assets.h"
#include "engine/core/Together.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

constexpr int kMeasuringSize = 1000;
// Up to this size a glyph is drawn kPhases times too large and averaged down. Beyond it nobody sees the difference.
constexpr float kLargestOversampled = 72;
// In ems on every side. Both faces look thin on bright buttons without it, the Chinese one more so.
constexpr float kLatinWeight = 0.009f;
constexpr float kChineseWeight = 0.016f;
constexpr int kPointsPerInch = 72;
// Each thread that draws glyphs has a font of each face of its own, and the Chinese one is large.
constexpr std::size_t kMostDrawingThreads = 4;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

struct Face {
    Face(std::string_view asset, float extraWeight) : file(Assets::Resolve<FontAsset>(asset)), weight(extraWeight) {}

    FontHandle Open() const
    {
        if (!file)
            throw std::runtime_error("the fonts are missing");
        const std::string& bytes = file->Bytes();
        if (!TTF_WasInit())
            TTF_Init();
        TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, kMeasuringSize);
        if (!font)
            throw std::runtime_error(fmt::format("cannot read a font: {}", TTF_GetError()));
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        return {font, TTF_CloseFont};
    }

    // A font for each thread that draws at once. Opening one must not overlap another, so they are opened before the
    // threads start, on the thread that starts them.
    void ReadyDrawing(std::size_t threads)
    {
        while (drawing.size() < threads)
            drawing.push_back(Open());
    }

    std::shared_ptr<FontAsset> file;
    float weight;
    FontHandle measuring = Open();
    std::vector<FontHandle> drawing;
};

Face& Latin()
{
    static Face face("fonts/Latin", kLatinWeight);
    return face;
}

Face& Chinese()
{
    static Face face("fonts/Chinese", kChineseWeight);
    return face;
}

struct Metrics {
    Face* face;
    float advance;
    bool provided;
};

Metrics Measure(char32_t character)
{
    const auto provides = [&](const Face& face) { return TTF_GlyphIsProvided32(face.measuring.get(), character) != 0; };
    Face& face = provides(Latin()) ? Latin() : Chinese();
    int advance = 0;
    TTF_GlyphMetrics32(face.measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return {&face, float(advance) / kMeasuringSize, provides(face)};
}

const Metrics& MetricsOf(char32_t character)
{
    static std::unordered_map<char32_t, Metrics> known;
    auto found = known.find(character);
    if (found == known.end())
        found = known.emplace(character, Measure(character)).first;
    return found->second;
}

// The library applies a face's kerning only to whole strings, so a pair is measured with and without it. The bars keep
// the pair's own overhangs out of the width.
float MeasureKerning(char32_t left, char32_t right)
{
    const std::array<Uint16, 5> pair{'|', Uint16(left), Uint16(right), '|', 0};
    TTF_Font* font = Latin().measuring.get();
    const auto width = [&](bool kerned) {
        int result = 0;
        TTF_SetFontKerning(font, kerned);
        TTF_SizeUNICODE(font, pair.data(), &result, nullptr);
        return result;
    };
    const int plain = width(false);
    return float(width(true) - plain) / kMeasuringSize;
}

// The glyph as the font is now set, cut to its ink and not yet placed.
GlyphImage RenderInk(TTF_Font* font, char32_t character)
{
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface)
        return {};
    const auto row = [&](int y) { return static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch; };

    int left = surface->w, right = 0, top = surface->h, bottom = 0;
    for (int y = 0; y < surface->h; ++y) {
        const std::uint8_t* pixels = row(y);
        int first = 0, end = surface->w;
        while (first < end && !pixels[first])
            ++first;
        while (first < end && !pixels[end - 1])
            --end;
        if (first == end)
            continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (left >= right)
        return {};

    GlyphImage ink{right - left, bottom - top};
    for (int y = top; y < bottom; ++y)
        ink.coverage.insert(ink.coverage.end(), row(y) + left, row(y) + right);
    return ink;
}

// A round stroke along the glyph's edge is centred on it; together they are the glyph grown. A fainter stroke stands in
// for one thinner than a pixel.
GlyphImage Grow(const GlyphImage& glyph, GlyphImage stroke, float strength)
{
    if (stroke.width < glyph.width || stroke.height < glyph.height)
        return glyph;
    if (strength < 1) {
        for (std::uint8_t& covered : stroke.coverage)
            covered = std::uint8_t(float(covered) * strength);
    }
    const int marginX = (stroke.width - glyph.width) / 2;
    const int marginY = (stroke.height - glyph.height) / 2;
    stroke.left = glyph.left - marginX;
    stroke.top = glyph.top + marginY;
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            std::uint8_t& covered = stroke.coverage[(y + marginY) * stroke.width + x + marginX];
            const int own = glyph.coverage[y * glyph.width + x];
            covered = std::uint8_t(own + covered * (255 - own) / 255);
        }
    }
    return stroke;
}

GlyphImage AverageDown(const GlyphImage& large, int factor)
{
    GlyphImage small;
    small.left = int(std::floor(float(large.left) / float(factor)));
    small.top = int(std::ceil(float(large.top) / float(factor)));
    const int shiftX = large.left - small.left * factor;
    const int shiftY = small.top * factor - large.top;
    small.width = (large.width + shiftX + factor - 1) / factor;
    small.height = (large.height + shiftY + factor - 1) / factor;

    std::vector<int> sums(std::size_t(small.width) * small.height);
    for (int y = 0; y < large.height; ++y) {
        int* row = &sums[std::size_t((y + shiftY) / factor) * small.width];
        for (int x = 0; x < large.width; ++x)
            row[(x + shiftX) / factor] += large.coverage[y * large.width + x];
    }
    for (int sum : sums)
        small.coverage.push_back(std::uint8_t(sum / (factor * factor)));
    return small;
}

// The glyph drawn with a font of the face's that no other thread is using.
GlyphImage Draw(const Face& face, TTF_Font* font, const GlyphRequest& request)
{
    const auto [character, size, outline, phase] = request;
    const int factor = size <= kLargestOversampled ? Font::kPhases : 1;
    const auto dotsPerInch = unsigned(std::lround(size * float(factor) * kPointsPerInch));
    TTF_SetFontSizeDPI(font, 1, dotsPerInch, dotsPerInch);

    TTF_SetFontOutline(font, 0);
    GlyphImage glyph = RenderInk(font, character);
    if (glyph.coverage.empty())
        return glyph;
    TTF_GlyphMetrics32(font, character, &glyph.left, nullptr, nullptr, &glyph.top, nullptr);

    const float growth = (face.weight * size + outline) * float(factor);
    TTF_SetFontOutline(font, std::max(1, int(std::lround(growth))));
    glyph = Grow(glyph, RenderInk(font, character), growth);
    if (factor == 1)
        return glyph;
    glyph.left += phase;
    return AverageDown(glyph, factor);
}

} // namespace

bool Font::Has(char32_t character)
{
    return MetricsOf(character).provided;
}

float Font::Advance(char32_t character)
{
    return MetricsOf(character).advance;
}

float Font::Kerning(char32_t left, char32_t right)
{
    if (MetricsOf(left).face != &Latin() || MetricsOf(right).face != &Latin())
        return 0;
    static std::unordered_map<std::uint64_t, float> known;
    const auto [entry, isNew] = known.try_emplace(std::uint64_t(left) << 32 | right);
    if (isNew)
        entry->second = MeasureKerning(left, right);
    return entry->second;
}

GlyphImage Font::Rasterize(char32_t character, float size, float outline, int phase)
{
    Face& face = *MetricsOf(character).face;
    face.ReadyDrawing(1);
    return Draw(face, face.drawing.front().get(), {character, size, outline, phase});
}

std::vector<GlyphImage> Font::RasterizeTogether(std::span<const GlyphRequest> requests)
{
    // The faces are found here, since finding one may measure it, which the threads must not do at once.
    std::vector<Face*> faces;
    for (const GlyphRequest& request : requests)
        faces.push_back(MetricsOf(request.character).face);
    const std::size_t threads = ThreadsTogether(requests.size(), kMostDrawingThreads);
    for (Face* face : {&Latin(), &Chinese()}) {
        if (std::ranges::find(faces, face) != faces.end())
            face->ReadyDrawing(threads);
    }
    std::vector<GlyphImage> images(requests.size());
    RunTogether(
        requests.size(), threads,
        [&](std::size_t i, std::size_t thread) {
            images[i] = Draw(*faces[i], faces[i]->drawing[thread].get(), requests[i]);
        },
        // The library leaves the text of its last error behind in each thread that it ran in.
        SDL_TLSCleanup);
    return images;
}

} // namespace engine

#include "engine/render/backend/SdlBackend.h"

#include "engine/core/Together.h"
#include "engine/render/Painter.h"
#include "engine/render/backend/RenderBackend.h"
#include "engine/render/backend/SoftwareBlend.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <tuple>

namespace engine {
namespace {

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_BGRA32;
constexpr Pixel kBarColor{0x18, 0x20, 0x2a, 0xff};
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
// In pixels. Smaller quads cost little however they are drawn.
constexpr float kLargeArea = 100 * 100;
// In pixels, beyond a draw's corners.
constexpr float kRoundingMargin = 2;
// A draw looks no further back for a batch to join, which bounds the cost of looking.
constexpr std::size_t kBatchesLookedBack = 64;
// In software a draw of more pixels than this is laid by several threads, each a band of rows, and no more than so
// many.
constexpr int kBandedPixels = 160 * 1000;
constexpr std::size_t kMostBands = 4;
constexpr int kLeastBandRows = 32;

template <class Handle>
Handle* Checked(Handle* handle, std::string_view what)
{
    if (!handle)
        throw std::runtime_error(fmt::format("cannot create {}: {}", what, SDL_GetError()));
    return handle;
}

SDL_Rect ToSdl(const PixelRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

int Nearest(float value)
{
    return int(std::floor(value + 0.5f));
}

bool IsUpright(Vec2 across, Vec2 down)
{
    return std::abs(across.y) < 0.5f && std::abs(down.x) < 0.5f;
}

PixelRows RowsOf(const SDL_Surface& surface)
{
    return {static_cast<std::uint32_t*>(surface.pixels), surface.w, surface.h, surface.pitch / int(sizeof(Pixel))};
}

struct SdlTexture final : Texture {
    SdlTexture(SDL_Renderer* renderer, int width, int height, SDL_TextureAccess access)
        : handle(Checked(SDL_CreateTexture(renderer, kPixelFormat, access, width, height), "a texture")),
          size(width, height)
    {
        SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    }
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;
    ~SdlTexture() override { SDL_DestroyTexture(handle); }

    void Update(int x, int y, const Bitmap& patch) override
    {
        const SDL_Rect place{x, y, patch.width, patch.height};
        SDL_UpdateTexture(handle, &place, patch.pixels.data(), patch.width * int(sizeof(Pixel)));
        opaque = opaque && patch.IsOpaque();
    }

    SDL_Texture* handle;
    Vec2 size;
    // Known only of pixels that have been written.
    bool opaque = false;
};

// One axis of an upright copy, in whole texels and whole pixels.
struct CopySpan {
    int source = 0;
    int sourceLength = 0;
    int place = 0;
    int placeLength = 0;
};

// Far enough to be off any screen, and near enough to be counted in whole pixels.
constexpr float kFarthestPixel = 1 << 24;

// A part of a texel shows as the whole texel.
CopySpan FitSpan(float fromTexel, float toTexel, float fromPixel, float toPixel)
{
    const auto pixelAt = [](float place) { return Nearest(std::clamp(place, -kFarthestPixel, kFarthestPixel)); };
    const auto [start, end] = std::minmax({pixelAt(fromPixel), pixelAt(toPixel)});
    if (std::abs(toTexel - fromTexel) < 1)
        return {int(std::min(fromTexel, toTexel)), 1, start, end - start};
    const auto [low, high] = std::minmax({Nearest(fromTexel), Nearest(toTexel)});
    return {low, high - low, start, end - start};
}

// Within the texture, and at least a texel.
CopySpan WithinTexture(CopySpan span, int texels)
{
    const int end = span.source + span.sourceLength;
    span.source = std::clamp(span.source, 0, texels - 1);
    span.sourceLength = std::clamp(end, span.source + 1, texels) - span.source;
    return span;
}

// Lays a large draw a band of rows to each of several threads at once. Each row is reckoned alone, so the bands meet
// without a seam and the pixels are those that one thread would lay. `reach` bounds what the draw may touch.
void InBands(const PixelRect& clip, const Rect& reach, const std::function<void(const PixelRect&)>& lay)
{
    const int width = std::min(clip.x + clip.width, int(std::ceil(reach.max.x))) - std::max(clip.x, int(reach.min.x));
    const int top = std::max(clip.y, int(std::floor(reach.min.y)));
    const int bottom = std::min(clip.y + clip.height, int(std::ceil(reach.max.y)));
    const std::size_t bands = std::min(kMostBands, std::size_t(std::max(1, (bottom - top) / kLeastBandRows)));
    if (width <= 0 || bottom <= top || width * (bottom - top) < kBandedPixels || bands < 2)
        return lay(clip);
    RunTogether(bands, bands, [&](std::size_t band, std::size_t) {
        const int first = top + int(std::size_t(bottom - top) * band / bands);
        const int end = top + int(std::size_t(bottom - top) * (band + 1) / bands);
        lay({clip.x, first, clip.width, end - first});
    });
}

class SdlBackend final : public RenderBackend {
public:
    explicit SdlBackend(SDL_Window* window) : m_Window(window)
    {
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        m_Renderer = Checked(SDL_CreateRenderer(window, -1, 0), "a renderer");
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(m_Renderer, &info);
        m_IsSoftware = info.flags & SDL_RENDERER_SOFTWARE;
    }
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;
    ~SdlBackend() override { SDL_DestroyRenderer(m_Renderer); }

    std::unique_ptr<Texture> CreateTexture(const Bitmap& bitmap) override
    {
        auto texture = MakeTexture(bitmap.width, bitmap.height);
        texture->Update(0, 0, bitmap);
        texture->opaque = bitmap.IsOpaque();
        return texture;
    }

    std::unique_ptr<Texture> CreateBlankTexture(int width, int height) override { return MakeTexture(width, height); }

    PixelRect BeginFrame(Pixel background) override
    {
        m_BatchCount = 0;
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(m_Renderer, &width, &height);
        m_Screen = Letterbox(width, height);

        SDL_RenderSetClipRect(m_Renderer, nullptr);
        SDL_SetRenderDrawColor(m_Renderer, background.r, background.g, background.b, 255);
        SDL_RenderClear(m_Renderer);
        const int right = m_Screen.x + m_Screen.width;
        const int bottom = m_Screen.y + m_Screen.height;
        const std::array<SDL_Rect, 4> bars{{{0, 0, m_Screen.x, height},
                                            {right, 0, width - right, height},
                                            {0, 0, width, m_Screen.y},
                                            {0, bottom, width, height - bottom}}};
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_Renderer, kBarColor.r, kBarColor.g, kBarColor.b, 255);
        for (const SDL_Rect& bar : bars) {
            if (!SDL_RectEmpty(&bar))
                SDL_RenderFillRect(m_Renderer, &bar);
        }
        return m_Screen;
    }

    void SetClip(const PixelRect& clip) override { m_NextClip = clip; }

    void DrawQuad(Texture* texture, const PixelQuad& quad, Blend blend) override
    {
        auto* picture = static_cast<SdlTexture*>(texture);
        const bool hidesAll = (!picture || picture->opaque) && quad[0].rgba[3] == 255 && blend == Blend::Normal;
        Queue({picture, hidesAll ? SDL_BLENDMODE_NONE : BlendMode(blend), m_NextClip, true}, quad, kQuadIndices);
    }

    void DrawTriangles(Texture* texture, std::span<const PixelVertex> vertices, std::span<const int> indices,
                       Blend blend) override
    {
        Queue({static_cast<SdlTexture*>(texture), BlendMode(blend), m_NextClip, false}, vertices, indices);
    }

    Bitmap ReadScreen() override
    {
        Submit();
        Bitmap screen(m_Screen.width, m_Screen.height);
        const SDL_Rect area = ToSdl(m_Screen);
        if (SDL_RenderReadPixels(m_Renderer, &area, kPixelFormat, screen.pixels.data(),
                                 screen.width * int(sizeof(Pixel))))
            throw std::runtime_error(fmt::format("cannot read the screen: {}", SDL_GetError()));
        for (Pixel& pixel : screen.pixels)
            pixel.a = 255;
        return screen;
    }

    void Present() override
    {
        Submit();
        SDL_RenderPresent(m_Renderer);
    }

private:
    struct State {
        SdlTexture* picture;
        SDL_BlendMode mode;
        PixelRect clip;
        bool isQuads;

        bool operator==(const State&) const = default;
    };

    // Draws in one state, which go to the driver as one. Its vectors are kept from frame to frame.
    struct Batch {
        State state;
        std::vector<PixelVertex> vertices;
        std::vector<int> indices;
        // Around all of its draws, and around each.
        Rect bounds;
        std::vector<Rect> draws;

        bool Overlaps(const Rect& area) const
        {
            return bounds.Overlaps(area) &&
                   std::ranges::any_of(draws, [&](const Rect& draw) { return draw.Overlaps(area); });
        }
    };

    // Nothing is drawn until the frame is complete: changing a texture that has been drawn with stalls the driver, and
    // a panel that opens adds hundreds of glyphs to one.
    //
    // Each texture costs the driver a change of state, so a draw joins an earlier batch of its state when nothing
    // queued since then touches its pixels: draws that share none may swap places without changing the picture.
    void Queue(const State& state, std::span<const PixelVertex> vertices, std::span<const int> indices)
    {
        if (vertices.empty())
            return;
        const Rect bounds = BoundsOf(vertices);
        Batch* batch = nullptr;
        for (std::size_t i = m_BatchCount; i-- > 0 && m_BatchCount - i <= kBatchesLookedBack;) {
            if (m_Batches[i].state == state) {
                batch = &m_Batches[i];
                break;
            }
            if (m_Batches[i].Overlaps(bounds))
                break;
        }
        if (!batch)
            batch = &NewBatch(state);
        for (const int index : indices)
            batch->indices.push_back(int(batch->vertices.size()) + index);
        batch->vertices.insert(batch->vertices.end(), vertices.begin(), vertices.end());
        batch->bounds = batch->draws.empty()
                            ? bounds
                            : Rect{glm::min(batch->bounds.min, bounds.min), glm::max(batch->bounds.max, bounds.max)};
        batch->draws.push_back(bounds);
    }

    Batch& NewBatch(const State& state)
    {
        if (m_BatchCount == m_Batches.size())
            m_Batches.emplace_back();
        Batch& batch = m_Batches[m_BatchCount++];
        batch.state = state;
        batch.vertices.clear();
        batch.indices.clear();
        batch.draws.clear();
        return batch;
    }

    // The pixels that a draw may touch, and a little more for the software renderer's rounding.
    static Rect BoundsOf(std::span<const PixelVertex> vertices)
    {
        Rect bounds{vertices.front().position, vertices.front().position};
        for (const PixelVertex& vertex : vertices)
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        return bounds.Grown(Vec2(kRoundingMargin));
    }

    void Submit()
    {
        for (const Batch& batch : std::span(m_Batches).first(m_BatchCount)) {
            const auto& [state, vertices, indices] = std::tie(batch.state, batch.vertices, batch.indices);
            m_Clip = ToSdl(state.clip);
            SDL_RenderSetClipRect(m_Renderer, &m_Clip);
            SetBlendMode(state.picture, state.mode);
            if (m_IsSoftware && !state.isQuads && !state.picture && state.mode == SDL_BLENDMODE_BLEND &&
                BlendMesh(vertices, indices))
                continue;
            if (!m_IsSoftware || !state.isQuads) {
                Geometry(state.picture, vertices, indices);
                continue;
            }
            for (auto corner = vertices.begin(); corner != vertices.end(); corner += 4) {
                const PixelQuad quad{corner[0], corner[1], corner[2], corner[3]};
                if (state.mode == SDL_BLENDMODE_BLEND && state.picture && BlendLarge(*state.picture, quad))
                    continue;
                if (!Copy(state.picture, quad, state.mode))
                    Geometry(state.picture, quad, kQuadIndices);
            }
        }
        m_BatchCount = 0;
    }

    std::unique_ptr<SdlTexture> MakeTexture(int width, int height)
    {
        // In software a streaming texture is no different, but lets us at its pixels.
        return std::make_unique<SdlTexture>(m_Renderer, width, height,
                                            m_IsSoftware ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC);
    }

    static SDL_BlendMode BlendMode(Blend blend)
    {
        return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    }

    void SetBlendMode(SdlTexture* picture, SDL_BlendMode mode)
    {
        if (picture)
            SDL_SetTextureBlendMode(picture->handle, mode);
        else
            SDL_SetRenderDrawBlendMode(m_Renderer, mode);
    }

    void Geometry(SdlTexture* picture, std::span<const PixelVertex> vertices, std::span<const int> indices)
    {
        constexpr int kStride = sizeof(PixelVertex);
        const PixelVertex& first = vertices.front();
        SDL_RenderGeometryRaw(m_Renderer, picture ? picture->handle : nullptr, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(first.rgba.data()), kStride, &first.uv.x, kStride,
                              int(vertices.size()), indices.data(), int(indices.size()), sizeof(int));
    }

    // Draws straight into the window a large quad that is turned, which the software renderer is slow at. False for
    // any other.
    bool BlendLarge(SdlTexture& picture, const PixelQuad& quad)
    {
        const Vec2 across = quad[1].position - quad[0].position;
        const Vec2 down = quad[3].position - quad[0].position;
        if (IsUpright(across, down) || std::abs(across.x * down.y - across.y * down.x) < kLargeArea)
            return false;

        PixelRows window;
        PixelRect clip;
        PixelRows texels;
        if (!ReachWindow(window, clip) || !Lock(picture, texels))
            return false;
        if (clip.width > 0) {
            const Rect reach = BoundsOf(quad);
            InBands(clip, reach, [&](const PixelRect& band) { BlendQuad(window, band, texels, quad); });
        }
        SDL_UnlockTexture(picture.handle);
        return true;
    }

    // The texels of a texture, until it is unlocked. Locking a texture of the software renderer copies nothing.
    static bool Lock(SdlTexture& picture, PixelRows& texels)
    {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(picture.handle, nullptr, &pixels, &pitch) != 0)
            return false;
        texels = {static_cast<std::uint32_t*>(pixels), int(picture.size.x), int(picture.size.y),
                  pitch / int(sizeof(Pixel))};
        return true;
    }

    // Draws straight into the window the triangles of plain colours that make up a mask with a hole, which the
    // software renderer blends a whole picture's worth of pixels for. False if the window cannot be drawn into.
    bool BlendMesh(std::span<const PixelVertex> vertices, std::span<const int> indices)
    {
        PixelRows window;
        PixelRect clip;
        if (!ReachWindow(window, clip))
            return false;
        if (clip.width > 0) {
            InBands(clip, BoundsOf(vertices),
                    [&](const PixelRect& band) { BlendTriangles(window, band, vertices, indices); });
        }
        return true;
    }

    // The window's pixels once all that has been given to the renderer is in them, and the batch's clip within them,
    // empty if they do not meet. False if the pixels are not of a kind that we draw on.
    bool ReachWindow(PixelRows& rows, PixelRect& clip)
    {
        SDL_RenderFlush(m_Renderer);
        const SDL_Surface* window = SDL_GetWindowSurface(m_Window);
        if (!window || (window->format->format != SDL_PIXELFORMAT_RGB888 && window->format->format != kPixelFormat))
            return false;
        rows = RowsOf(*window);
        const SDL_Rect whole{0, 0, window->w, window->h};
        SDL_Rect within{};
        clip = SDL_IntersectRect(&m_Clip, &whole, &within) ? PixelRect{within.x, within.y, within.w, within.h}
                                                           : PixelRect{};
        return true;
    }

    // The software renderer's triangles are slow and unsmoothed, so it gets rectangles as copies, and we lay the
    // upright ones ourselves. False if the quad is not one that either can copy.
    bool Copy(SdlTexture* picture, const PixelQuad& quad, SDL_BlendMode mode)
    {
        const Vec2 across = quad[1].position - quad[0].position;
        const Vec2 down = quad[3].position - quad[0].position;
        if (IsUpright(across, down))
            return CopyUpright(picture, quad[0], quad[2], mode);
        const bool isSheared = std::abs(glm::dot(across, down)) > 0.02f * glm::length(across) * glm::length(down);
        if (isSheared || !picture)
            return false;

        const auto [r, g, b, a] = quad[0].rgba;
        SDL_SetTextureColorMod(picture->handle, r, g, b);
        SDL_SetTextureAlphaMod(picture->handle, a);
        CopyTurned(*picture, quad, across, down);
        return true;
    }

    // SDL's own copies stretch into a picture of their own before they blend it, which took two thirds of a frame with
    // a panel open. False if the window cannot be drawn into.
    bool CopyUpright(SdlTexture* picture, const PixelVertex& from, const PixelVertex& to, SDL_BlendMode mode)
    {
        if (from.position.x == to.position.x || from.position.y == to.position.y)
            return true;
        const Laying laying = mode == SDL_BLENDMODE_NONE  ? Laying::Cover
                              : mode == SDL_BLENDMODE_ADD ? Laying::Add
                                                          : Laying::Over;
        const Vec2 size = picture ? picture->size : Vec2(0);
        CopySpan x = FitSpan(from.uv.x * size.x, to.uv.x * size.x, from.position.x, to.position.x);
        CopySpan y = FitSpan(from.uv.y * size.y, to.uv.y * size.y, from.position.y, to.position.y);
        const UprightPlace place{{x.place, y.place, x.placeLength, y.placeLength},
                                 to.position.x < from.position.x,
                                 to.position.y < from.position.y};

        PixelRows window;
        PixelRect clip;
        if (!ReachWindow(window, clip))
            return false;
        PixelRows texels;
        if (picture && !Lock(*picture, texels))
            return false;
        if (picture) {
            x = WithinTexture(x, texels.width);
            y = WithinTexture(y, texels.height);
            texels = {texels.pixels + y.source * texels.stride + x.source, x.sourceLength, y.sourceLength,
                      texels.stride};
        }
        if (clip.width > 0) {
            const PixelRect& to = place.pixels;
            const Rect reach{Vec2(to.x, to.y), Vec2(to.x + to.width, to.y + to.height)};
            InBands(clip, reach,
                    [&](const PixelRect& band) { BlendUpright(window, band, texels, place, from.rgba, laying); });
        }
        if (picture)
            SDL_UnlockTexture(picture->handle);
        return true;
    }

    void CopyTurned(SdlTexture& picture, const PixelQuad& quad, Vec2 across, Vec2 down)
    {
        const Vec2 from = quad[0].uv * picture.size;
        const Vec2 to = quad[2].uv * picture.size;
        const SDL_Rect source{Nearest(from.x), Nearest(from.y), Nearest(to.x - from.x), Nearest(to.y - from.y)};
        const Vec2 size{glm::length(across), glm::length(down)};
        const Vec2 corner = (quad[0].position + quad[2].position - size) / 2.f;
        const SDL_FRect place{corner.x, corner.y, size.x, size.y};
        const bool isMirrored = across.x * down.y < across.y * down.x;
        const double degrees = std::atan2(across.y, across.x) * 180 / std::numbers::pi;
        SDL_RenderCopyExF(m_Renderer, picture.handle, &source, &place, degrees, nullptr,
                          isMirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }

    SDL_Window* m_Window;
    SDL_Renderer* m_Renderer = nullptr;
    bool m_IsSoftware = false;
    PixelRect m_Screen;
    std::vector<Batch> m_Batches;
    std::size_t m_BatchCount = 0;
    PixelRect m_NextClip;
    // Of the batch that is being submitted.
    SDL_Rect m_Clip{};
};

} // namespace

std::unique_ptr<RenderBackend> CreateSdlBackend(SDL_Window* window)
{
    return std::make_unique<SdlBackend>(window);
}

} // namespace engine

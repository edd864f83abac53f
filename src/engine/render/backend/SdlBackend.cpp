#include "engine/render/backend/SdlBackend.h"

#include "engine/core/Together.h"
#include "engine/render/Painter.h"
#include "engine/render/backend/RenderBackend.h"
#include "engine/render/backend/SoftwareBlend.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_BGRA32;
constexpr Pixel kBarColor{0x18, 0x20, 0x2a, 0xff};
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
// In pixels, beyond a draw's corners.
constexpr float kRoundingMargin = 2;
// A draw looks no further back for a batch to join, which bounds the cost of looking.
constexpr std::size_t kBatchesLookedBack = 64;
// The window's rows are laid in bands of so many, which the threads of the crew take in turn, and by no more threads
// than so many.
constexpr int kBandRows = 64;
constexpr std::size_t kMostLayingThreads = 4;
// How OpenGL names a renderer that draws on the processor, in lower case.
constexpr std::array<std::string_view, 4> kSoftwareRasterizers{"llvmpipe", "softpipe", "swrast", "software rasterizer"};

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

// A draw that we lay ourselves in software, a band of the window's rows at a time.
struct OwnDraw {
    enum class Kind { Upright, Turned, Triangles };

    Kind kind;
    // Within the window.
    PixelRect clip;
    // The pixels that it may touch.
    Rect reach;
    // What a picture shows, or all of it for triangles; none for a plain colour.
    PixelRows texels;
    // Where an upright one lands, and its tint.
    UprightPlace place;
    std::array<std::uint8_t, 4> tint{};
    // The corners of a turned one.
    PixelQuad quad{};
    Laying laying = Laying::Over;
    // Of triangles, in a batch's vectors, which keep them until the frame is laid.
    std::span<const PixelVertex> vertices;
    std::span<const int> indices;
};

class SdlBackend final : public RenderBackend {
public:
    explicit SdlBackend(SDL_Window* window) : m_Window(window)
    {
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        m_Renderer = Checked(SDL_CreateRenderer(window, -1, 0), "a renderer");
        if (PrefersSoftware(SDL_GetHint(SDL_HINT_RENDER_DRIVER), OpenGlRenderer())) {
            SDL_DestroyRenderer(m_Renderer);
            // Else SDL would show the window's pixels through a texture of that same OpenGL, which costs about as much
            // as our drawing. It reads this when the renderer makes the window's surface, the first time only.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            m_Renderer = Checked(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE), "a renderer");
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(m_Renderer, &info);
        m_IsSoftware = info.flags & SDL_RENDERER_SOFTWARE;
        if (m_IsSoftware)
            m_Crew.emplace(kMostLayingThreads);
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
    // The name that OpenGL gives its renderer, if the renderer draws with it.
    std::string OpenGlRenderer() const
    {
        constexpr unsigned kRendererName = 0x1F01; // GL_RENDERER
        using GetString = const unsigned char* (*)(unsigned);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(m_Renderer, &info);
        if (!std::string_view(info.name).starts_with("opengl") || !SDL_GL_GetCurrentContext())
            return {};
        const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* name = getString ? getString(kRendererName) : nullptr;
        return name ? reinterpret_cast<const char*>(name) : "";
    }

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
        // Far beyond the screen is as good as farther, and stays within whole numbers.
        return {glm::max(bounds.min - kRoundingMargin, -kFarthestPixel),
                glm::min(bounds.max + kRoundingMargin, kFarthestPixel)};
    }

    void Submit()
    {
        if (m_IsSoftware && WindowRows(m_WindowRows))
            LayInSoftware();
        else
            for (const Batch& batch : std::span(m_Batches).first(m_BatchCount))
                DrawBySdl(batch.state, batch.vertices, batch.indices);
        m_BatchCount = 0;
    }

    void DrawBySdl(const State& state, std::span<const PixelVertex> vertices, std::span<const int> indices)
    {
        const SDL_Rect clip = ToSdl(state.clip);
        SDL_RenderSetClipRect(m_Renderer, &clip);
        if (state.picture)
            SDL_SetTextureBlendMode(state.picture->handle, state.mode);
        else
            SDL_SetRenderDrawBlendMode(m_Renderer, state.mode);
        constexpr int kStride = sizeof(PixelVertex);
        const PixelVertex& first = vertices.front();
        SDL_RenderGeometryRaw(m_Renderer, state.picture ? state.picture->handle : nullptr, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(first.rgba.data()), kStride, &first.uv.x, kStride,
                              int(vertices.size()), indices.data(), int(indices.size()), sizeof(int));
    }

    // The software renderer's triangles are slow, unsmoothed, and cost it the whole box around each, and its copies
    // stretch into a picture of their own before they blend it. So we lay the frame ourselves, straight into the
    // window, over what SDL was given before (the clearing and the bars), each band of rows on a thread of the crew.
    // Each row is reckoned alone, so the bands meet without a seam and the pixels are those that one thread would lay.
    void LayInSoftware()
    {
        m_OwnDraws.clear();
        for (const Batch& batch : std::span(m_Batches).first(m_BatchCount)) {
            // A batch has one texture, or none for plain colours.
            const PixelRows texels = batch.state.picture ? TexelsOf(*batch.state.picture) : PixelRows{};
            if (!batch.state.isQuads) {
                AddOwnDraw(Triangles(batch.state, texels, batch.vertices, batch.indices));
                continue;
            }
            for (std::size_t first = 0; first < batch.vertices.size(); first += 4)
                AddQuad(batch.state, texels, std::span(batch.vertices).subspan(first, 4));
        }
        SDL_RenderFlush(m_Renderer);
        const int rows = m_WindowRows.height;
        m_Crew->Run(std::size_t((rows + kBandRows - 1) / kBandRows), [&](std::size_t band) {
            const int top = int(band) * kBandRows;
            const PixelRect within{0, top, m_WindowRows.width, std::min(kBandRows, rows - top)};
            for (const OwnDraw& draw : m_OwnDraws)
                LayWithin(draw, within);
        });
    }

    void AddQuad(const State& state, const PixelRows& texels, std::span<const PixelVertex> corners)
    {
        const PixelQuad quad{corners[0], corners[1], corners[2], corners[3]};
        const Vec2 across = quad[1].position - quad[0].position;
        const Vec2 down = quad[3].position - quad[0].position;
        if (IsUpright(across, down))
            return AddOwnDraw(Upright(state, texels, quad));
        const bool isSheared = std::abs(glm::dot(across, down)) > 0.02f * glm::length(across) * glm::length(down);
        if (!state.picture || isSheared)
            return AddOwnDraw(Triangles(state, texels, corners, kQuadIndices));
        OwnDraw draw{OwnDraw::Kind::Turned, ClipOf(state), BoundsOf(corners)};
        draw.texels = texels;
        draw.quad = quad;
        draw.laying = LayingOf(state);
        AddOwnDraw(draw);
    }

    // A picture that is not upright never hides all that lies below its box, so it is laid over it instead.
    static Laying LayingOf(const State& state) { return state.mode == SDL_BLENDMODE_ADD ? Laying::Add : Laying::Over; }

    // An upright quad is laid to the whole pixel, and shows whole texels.
    OwnDraw Upright(const State& state, const PixelRows& texels, const PixelQuad& quad)
    {
        const PixelVertex& from = quad[0];
        const PixelVertex& to = quad[2];
        const Vec2 size = state.picture ? state.picture->size : Vec2(0);
        CopySpan x = FitSpan(from.uv.x * size.x, to.uv.x * size.x, from.position.x, to.position.x);
        CopySpan y = FitSpan(from.uv.y * size.y, to.uv.y * size.y, from.position.y, to.position.y);
        OwnDraw draw{OwnDraw::Kind::Upright, ClipOf(state),
                     Rect{Vec2(x.place, y.place), Vec2(x.place + x.placeLength, y.place + y.placeLength)}};
        draw.place = {{x.place, y.place, x.placeLength, y.placeLength},
                      to.position.x < from.position.x,
                      to.position.y < from.position.y};
        draw.tint = from.rgba;
        draw.laying = state.mode == SDL_BLENDMODE_NONE ? Laying::Cover : LayingOf(state);
        if (state.picture) {
            x = WithinTexture(x, texels.width);
            y = WithinTexture(y, texels.height);
            draw.texels = {texels.pixels + y.source * texels.stride + x.source, x.sourceLength, y.sourceLength,
                           texels.stride};
        }
        return draw;
    }

    OwnDraw Triangles(const State& state, const PixelRows& texels, std::span<const PixelVertex> vertices,
                      std::span<const int> indices)
    {
        OwnDraw draw{OwnDraw::Kind::Triangles, ClipOf(state), BoundsOf(vertices)};
        draw.texels = texels;
        draw.laying = LayingOf(state);
        draw.vertices = vertices;
        draw.indices = indices;
        return draw;
    }

    PixelRect ClipOf(const State& state) const
    {
        const int left = std::max(state.clip.x, 0);
        const int top = std::max(state.clip.y, 0);
        const int right = std::min(state.clip.x + state.clip.width, m_WindowRows.width);
        const int bottom = std::min(state.clip.y + state.clip.height, m_WindowRows.height);
        return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    }

    void AddOwnDraw(const OwnDraw& draw)
    {
        const PixelRect& clip = draw.clip;
        const bool isSeen = clip.width > 0 && clip.height > 0 && draw.reach.max.x > float(clip.x) &&
                            draw.reach.min.x < float(clip.x + clip.width) && draw.reach.max.y > float(clip.y) &&
                            draw.reach.min.y < float(clip.y + clip.height);
        if (isSeen)
            m_OwnDraws.push_back(draw);
    }

    void LayWithin(const OwnDraw& draw, const PixelRect& band) const
    {
        const int top = std::max({band.y, draw.clip.y, int(std::floor(draw.reach.min.y))});
        const int bottom =
            std::min({band.y + band.height, draw.clip.y + draw.clip.height, int(std::ceil(draw.reach.max.y))});
        if (top >= bottom)
            return;
        const PixelRect clip{draw.clip.x, top, draw.clip.width, bottom - top};
        switch (draw.kind) {
        case OwnDraw::Kind::Upright:
            BlendUpright(m_WindowRows, clip, draw.texels, draw.place, draw.tint, draw.laying);
            break;
        case OwnDraw::Kind::Turned: BlendQuad(m_WindowRows, clip, draw.texels, draw.quad, draw.laying); break;
        case OwnDraw::Kind::Triangles:
            BlendTriangles(m_WindowRows, clip, draw.vertices, draw.indices, draw.texels, draw.laying);
            break;
        }
    }

    // The texels of a software texture. Locking one copies nothing and unlocking does nothing, so the pointer serves
    // until the texture changes, which it does not while a frame is laid. Such a lock cannot fail; if it did, the frame
    // could not be drawn at all.
    static PixelRows TexelsOf(SdlTexture& picture)
    {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(picture.handle, nullptr, &pixels, &pitch) != 0)
            throw std::runtime_error(fmt::format("cannot reach a texture's pixels: {}", SDL_GetError()));
        SDL_UnlockTexture(picture.handle);
        return {static_cast<std::uint32_t*>(pixels), int(picture.size.x), int(picture.size.y),
                pitch / int(sizeof(Pixel))};
    }

    // The window's pixels. False if they are not of a kind that we draw on.
    bool WindowRows(PixelRows& rows)
    {
        const SDL_Surface* window = SDL_GetWindowSurface(m_Window);
        if (!window || (window->format->format != SDL_PIXELFORMAT_RGB888 && window->format->format != kPixelFormat))
            return false;
        rows = RowsOf(*window);
        return true;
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

    SDL_Window* m_Window;
    SDL_Renderer* m_Renderer = nullptr;
    bool m_IsSoftware = false;
    PixelRect m_Screen;
    std::vector<Batch> m_Batches;
    std::size_t m_BatchCount = 0;
    PixelRect m_NextClip;
    // In software: the window's pixels while a frame is submitted, the frame's draws, and the threads that lay them.
    PixelRows m_WindowRows;
    std::vector<OwnDraw> m_OwnDraws;
    std::optional<Crew> m_Crew;
};

} // namespace

std::unique_ptr<RenderBackend> CreateSdlBackend(SDL_Window* window)
{
    return std::make_unique<SdlBackend>(window);
}

bool PrefersSoftware(const char* named, std::string_view openGl)
{
    if (named && *named)
        return false;
    std::string name(openGl);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(kSoftwareRasterizers,
                               [&](std::string_view rasterizer) { return name.find(rasterizer) != name.npos; });
}

} // namespace engine

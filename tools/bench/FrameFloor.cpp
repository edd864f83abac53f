// The least that a busy frame can cost: bare SDL drawing a town's worth of quads, with no game behind it.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

// Multiplying the index by a large odd number and keeping the low 32 bits gives neighbouring
// pixels unlike colours. An opaque texture has its alpha byte forced to 255. In a translucent one
// every fifth pixel keeps the alpha that the product left: pixel 5 comes to 387276917, whose top
// byte is 23.
static SDL_Texture* Noise(SDL_Renderer* renderer, int width, int height, bool translucent)
{
    std::vector<Uint32> pixels(size_t(width) * height);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = Uint32(i * 2654435761u) | (translucent && i % 5 == 0 ? 0u : 0xff000000u);
    auto* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    // The pitch is in bytes, four for each ARGB8888 pixel: 5200 for a row of the ground.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, translucent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

int main()
{
    SDL_Init(SDL_INIT_VIDEO);
    // Flags of 0 ask for no vertical sync, which would otherwise put the wait for the display into
    // each time.
    auto* renderer = SDL_CreateRenderer(SDL_CreateWindow("floor", 0, 0, 720, 1280, 0), -1, 0);
    if (!renderer) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    auto* ground = Noise(renderer, 1300, 1700, false);
    auto* building = Noise(renderer, 256, 300, true);
    auto* small = Noise(renderer, 64, 64, true);

    // A fixed seed scatters the quads over the same places in each run.
    std::mt19937 random(1);
    auto scatter = [&](SDL_Texture* texture, int count, float width, float height) {
        for (int i = 0; i < count; ++i) {
            SDL_FRect place{float(random() % 700), float(random() % 1260), width, height};
            SDL_RenderCopyF(renderer, texture, nullptr, &place);
        }
    };

    std::vector<double> times(300);
    for (double& ms : times) {
        auto start = SDL_GetPerformanceCounter();
        SDL_RenderClear(renderer);
        SDL_FRect whole{-200, -200, 1400, 1830};
        SDL_RenderCopyF(renderer, ground, nullptr, &whole);
        scatter(building, 12, 270, 320);
        scatter(small, 80, 60, 80);  // customers
        scatter(small, 240, 36, 14); // their shadows and bars
        scatter(small, 24, 88, 88);  // buttons
        scatter(small, 216, 16, 24); // glyphs
        SDL_RenderPresent(renderer);
        // SDL may hold draw calls back until the present, so the time is taken only after it.
        ms = double(SDL_GetPerformanceCounter() - start) * 1e3 / double(SDL_GetPerformanceFrequency());
    }
    std::sort(times.begin(), times.end());
    // Of 300 sorted times these are the ones at index 150 and 297, so two frames lie above the
    // second.
    std::printf("{\"median_ms\":%.2f,\"p99_ms\":%.2f}\n", times[times.size() / 2], times[times.size() * 99 / 100]);
}

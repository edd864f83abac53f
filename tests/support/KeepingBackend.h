#pragma once

#include "engine/render/backend/RenderBackend.h"

#include <memory>

// A texture that keeps what is written to it, so that a test can look at a page.
struct KeptTexture : engine::Texture {
    explicit KeptTexture(const engine::Bitmap& bitmap) : pixels(bitmap) {}
    void Update(int x, int y, const engine::Bitmap& patch) override
    {
        for (int row = 0; row < patch.height; ++row) {
            for (int column = 0; column < patch.width; ++column)
                pixels.At(x + column, y + row) = patch.At(column, row);
        }
    }
    engine::Bitmap pixels;
};

// A backend whose textures are KeptTextures and whose drawing goes nowhere.
struct KeepingBackend : engine::RenderBackend {
    std::unique_ptr<engine::Texture> CreateTexture(const engine::Bitmap& bitmap) override
    {
        return std::make_unique<KeptTexture>(bitmap);
    }
    std::unique_ptr<engine::Texture> CreateBlankTexture(int width, int height) override
    {
        return std::make_unique<KeptTexture>(engine::Bitmap(width, height));
    }
    engine::PixelRect BeginFrame(engine::Pixel) override { return {}; }
    void SetClip(const engine::PixelRect&) override {}
    void DrawQuad(engine::Texture*, const engine::PixelQuad&, engine::Blend) override {}
    void DrawTriangles(engine::Texture*, std::span<const engine::PixelVertex>, std::span<const int>,
                       engine::Blend) override
    {
    }
    engine::Bitmap ReadScreen() override { return {}; }
    void Present() override {}
};

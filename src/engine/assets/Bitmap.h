#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <vector>

namespace engine {

// In the byte order that textures take without conversion. Alpha is straight, not multiplied in.
struct Pixel {
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t a = 0;

    static Pixel From(const Color& color)
    {
        const auto byte = [](float channel) { return std::uint8_t(std::lround(Clamp01(channel) * 255)); };
        return {byte(color.b), byte(color.g), byte(color.r), byte(color.a)};
    }

    bool operator==(const Pixel&) const = default;
};

// A picture in memory, rows from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(std::size_t(columns) * std::size_t(rows), fill)
    {
    }

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    bool IsOpaque() const;

    // A smaller copy, each pixel the average of the area that it covers. Throws for a side over 32768 pixels.
    Bitmap Shrunk(int columns, int rows) const;
    void MakeGrey();
    // Gives the clear pixels along an edge their neighbours' colour. Smoothing would otherwise mix in their black.
    void BleedEdges();

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace engine

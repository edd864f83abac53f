#include "engine/assets/Png.h"

#include <SDL_image.h>
#include <SDL_thread.h>
#include <fmt/format.h>
#include <png.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// No picture of ours comes near this; a larger claim is damage, and is not worth allocating for.
constexpr png_uint_32 kLargestSide = 1 << 13;

// Shares the bitmap's pixels.
Surface SurfaceOver(const Bitmap& bitmap)
{
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                               32, bitmap.width * int(sizeof(Pixel)), SDL_PIXELFORMAT_BGRA32),
            SDL_FreeSurface};
}

} // namespace

Bitmap DecodePng(std::string_view bytes)
{
    // Straight into the bitmap's byte order, which spares a conversion of every pixel afterwards.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw std::runtime_error(fmt::format("cannot read a picture: {}", image.message));
    image.format = PNG_FORMAT_BGRA;
    if (image.width > kLargestSide || image.height > kLargestSide) {
        png_image_free(&image);
        throw std::runtime_error(fmt::format("cannot read a picture of {} x {}", image.width, image.height));
    }
    Bitmap bitmap(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        throw std::runtime_error(fmt::format("cannot read a picture: {}", image.message));
    return bitmap;
}

void ReadyPngDecoder()
{
    IMG_Init(IMG_INIT_PNG);
}

void ReleasePngDecoderThread()
{
    SDL_TLSCleanup();
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file)
{
    if (IMG_SavePNG(SurfaceOver(bitmap).get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
}

} // namespace engine

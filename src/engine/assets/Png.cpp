#include "engine/assets/Png.h"

#include <SDL_image.h>
#include <SDL_thread.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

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
    const Surface decoded(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, "PNG"),
                          SDL_FreeSurface);
    if (!decoded)
        throw std::runtime_error(fmt::format("cannot read a picture: {}", IMG_GetError()));
    Bitmap bitmap(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, SurfaceOver(bitmap).get(), nullptr);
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

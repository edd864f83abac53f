#include "engine/assets/Sprite.h"

#include "engine/assets/Assets.h"

#include <SDL_image.h>

#include <sstream>
#include <stdexcept>

namespace engine {

SpritePtr Sprite::FromFile(AssetFile file)
{
    auto sprite = std::make_shared<Sprite>();
    Margins& border = sprite->m_Border;
    std::istringstream line(file.sidecar);
    line.imbue(std::locale::classic());
    line >> sprite->m_Size.x >> sprite->m_Size.y >> sprite->m_Density >> sprite->m_Pivot.x >> sprite->m_Pivot.y;
    line >> border.left >> border.top >> border.right >> border.bottom;
    if (!line || sprite->m_Size.x <= 0 || sprite->m_Size.y <= 0 || sprite->m_Density <= 0)
        throw std::runtime_error(file.Reference() + ": the sprite's measures are malformed");
    sprite->m_Name = std::move(file.name);
    sprite->m_Png = std::move(file.bytes);
    return sprite;
}

SpritePtr Sprite::FromBitmap(Bitmap bitmap, std::string name, Margins border)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->m_Name = std::move(name);
    sprite->m_Size = {bitmap.width, bitmap.height};
    sprite->m_Border = border;
    sprite->m_Bitmap = std::move(bitmap);
    return sprite;
}

Bitmap Sprite::Decode() const
{
    if (m_Png.empty())
        return m_Bitmap;

    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    SDL_RWops* source = SDL_RWFromConstMem(m_Png.data(), static_cast<int>(m_Png.size()));
    Surface surface(IMG_LoadPNG_RW(source), SDL_FreeSurface);
    SDL_RWclose(source);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        throw std::runtime_error("picture " + m_Name + ": " + SDL_GetError());

    // Four bytes a pixel leave no padding between the rows.
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    return {surface->w, surface->h, {pixels, pixels + static_cast<size_t>(surface->pitch) * surface->h}};
}

void ParseValue(std::string_view text, SpritePtr& value)
{
    value = Assets::Resolve<Sprite>(text);
}

} // namespace engine

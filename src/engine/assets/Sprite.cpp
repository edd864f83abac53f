/*
 * Makes sprites from a bundle's file or a bitmap in memory, and yields their pixels on demand.
 * FromFile parses only the measures and keeps the PNG bytes, so a damaged picture shows up no
 * sooner than Decode. An empty m_Png means that the pixels are in m_Bitmap, which Decode copies.
 */
#include "engine/assets/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Png.h"

#include <sstream>
#include <stdexcept>

namespace engine {

SpritePtr Sprite::FromFile(AssetFile file)
{
    auto sprite = std::make_shared<Sprite>();
    Margins& border = sprite->m_Border;
    std::istringstream line(file.sidecar);
    // Keeps the decimal point a point, whatever the global locale.
    line.imbue(std::locale::classic());
    line >> sprite->m_Size.x >> sprite->m_Size.y >> sprite->m_Density >> sprite->m_Pivot.x >> sprite->m_Pivot.y;
    line >> border.left >> border.top >> border.right >> border.bottom;
    // Fewer than nine numbers, as in an empty sidecar, fail the stream.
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
    m_WasDecoded = true;
    try {
        // Taking the result empties m_Ahead, so a later call decodes m_Png again. An error from
        // the worker is rethrown here.
        return m_Ahead.valid() ? m_Ahead.get() : DecodePng(m_Png);
    } catch (const std::exception& error) {
        throw std::runtime_error(m_Name + ": " + error.what());
    }
}

void Sprite::DecodeAhead() const
{
    if (m_Png.empty() || m_Ahead.valid() || m_WasDecoded)
        return;
    ReadyPngDecoder();
    m_Ahead = std::async(std::launch::async, [this] {
        try {
            Bitmap bitmap = DecodePng(m_Png);
            ReleasePngDecoderThread();
            return bitmap;
        } catch (...) {
            ReleasePngDecoderThread();
            throw;
        }
    });
}

void Sprite::FinishDecoding() const
{
    // Only waits: the result, or its error, stays for Decode.
    if (m_Ahead.valid())
        m_Ahead.wait();
}

void ParseValue(std::string_view text, SpritePtr& value)
{
    value = Assets::Resolve<Sprite>(text);
}

} // namespace engine

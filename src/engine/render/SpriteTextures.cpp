#include "engine/render/SpriteTextures.h"

#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kLevelStep = std::numbers::sqrt2_v<float>;
// Smoothing copes with up to this many texels to a pixel.
constexpr float kMostTexelsPerPixel = 1.6f;
constexpr std::int64_t kUnusedCopyFrames = 900;
// Long enough for a panel to pop up. A picture that stops being drawn as it changes size keeps its pixels no longer.
constexpr std::int64_t kKeptDecodedFrames = 30;

} // namespace

const SpriteTexture& SpriteTextures::Find(const SpritePtr& sprite, bool grey, Vec2 extent)
{
    Entry& entry = m_Entries[sprite.get()];
    if (entry.sprite.expired())
        entry = {sprite};
    Levels& levels = grey ? entry.grey : entry.colored;

    const Vec2 density = sprite->Size() * sprite->Density() / glm::max(extent, Vec2(1));
    int wanted = 0;
    for (float texels = std::min(density.x, density.y); texels > kMostTexelsPerPixel && wanted + 1 < kLevels;
         texels /= kLevelStep)
        ++wanted;

    // Something that pops up passes through every size, so a copy is only made for a size that lasts two frames.
    Level& level = levels[wanted];
    if (std::exchange(level.lastWanted, m_Frame) == m_Frame - 1) {
        if (!level.IsMade())
            Make(*sprite, entry, grey, wanted, false);
        // Settled at one size, it needs its pixels no more.
        entry.decoded.reset();
        return level.drawn;
    }
    for (int finer = wanted; finer >= 0; --finer) {
        if (levels[finer].IsMade())
            return levels[finer].drawn;
    }
    // Full size will do until the wanted size has lasted, which will then need the pixels again.
    return Make(*sprite, entry, grey, 0, wanted > 0);
}

void SpriteTextures::BeginFrame()
{
    ++m_Frame;
    std::erase_if(m_Entries, [](const auto& entry) { return entry.second.sprite.expired(); });
    for (auto& [sprite, entry] : m_Entries) {
        if (entry.decoded && entry.lastDecoded < m_Frame - kKeptDecodedFrames)
            entry.decoded.reset();
    }
    if (m_Frame % kUnusedCopyFrames != 0)
        return;
    for (auto& [sprite, entry] : m_Entries) {
        for (int level = 1; level < kLevels; ++level) {
            for (Level* copy : {&entry.colored[level], &entry.grey[level]}) {
                if (copy->lastWanted < m_Frame - kUnusedCopyFrames)
                    copy->Drop();
            }
        }
    }
}

void SpriteTextures::Level::Drop()
{
    drawn = {};
    slot = {};
    texture.reset();
}

const SpriteTexture& SpriteTextures::Make(const Sprite& sprite, Entry& entry, bool grey, int level, bool keepPixels)
{
    if (!entry.decoded)
        entry.decoded = sprite.Decode();
    entry.lastDecoded = m_Frame;
    const Bitmap& decoded = *entry.decoded;
    Bitmap bitmap;
    if (level > 0) {
        const Vec2 size = glm::ceil(Vec2(decoded.width, decoded.height) / std::pow(kLevelStep, float(level)));
        bitmap = decoded.Shrunk(int(size.x), int(size.y));
    } else {
        bitmap = keepPixels ? decoded : std::move(*entry.decoded);
    }
    if (!keepPixels)
        entry.decoded.reset();
    if (grey)
        bitmap.MakeGrey();
    bitmap.BleedEdges();
    Level& made = (grey ? entry.grey : entry.colored)[level];
    made.slot = m_Atlas.Add(bitmap);
    if (!made.slot) {
        made.texture = m_Backend.CreateTexture(bitmap);
        made.drawn = {made.texture.get()};
        return made.drawn;
    }
    // The page's picture coordinates, like the sprite's, have y up.
    const PixelRect& place = made.slot.Place();
    const Vec2 bottomLeft(place.x, SpriteAtlas::kPageSize - place.y - place.height);
    const Vec2 size(place.width, place.height);
    made.drawn = {made.slot.Page(),
                  {bottomLeft / float(SpriteAtlas::kPageSize), (bottomLeft + size) / float(SpriteAtlas::kPageSize)}};
    return made.drawn;
}

} // namespace engine

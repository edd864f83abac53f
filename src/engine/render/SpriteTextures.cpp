#include "engine/render/SpriteTextures.h"

#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kLevelStep = std::numbers::sqrt2_v<float>;
// Smoothing copes with up to this many texels to a pixel.
constexpr float kMostTexelsPerPixel = 1.6f;
constexpr std::int64_t kUnusedCopyFrames = 900;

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
    const bool lasts = std::exchange(level.lastWanted, m_Frame) == m_Frame - 1;
    if (lasts && !level.IsMade())
        return Make(*sprite, grey, wanted, levels);
    for (int finer = wanted; finer >= 0; --finer) {
        if (levels[finer].IsMade())
            return levels[finer].drawn;
    }
    return Make(*sprite, grey, 0, levels);
}

void SpriteTextures::BeginFrame()
{
    ++m_Frame;
    std::erase_if(m_Entries, [](const auto& entry) { return entry.second.sprite.expired(); });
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

const SpriteTexture& SpriteTextures::Make(const Sprite& sprite, bool grey, int level, Levels& levels)
{
    Bitmap bitmap = sprite.Decode();
    if (level > 0) {
        const Vec2 size = glm::ceil(Vec2(bitmap.width, bitmap.height) / std::pow(kLevelStep, float(level)));
        bitmap = bitmap.Shrunk(int(size.x), int(size.y));
    }
    if (grey)
        bitmap.MakeGrey();
    bitmap.BleedEdges();
    Level& made = levels[level];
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

#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/backend/RenderBackend.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

namespace engine {

// Where a sprite's picture lies: on a texture of its own, or on a page that it shares.
struct SpriteTexture {
    Texture* texture = nullptr;
    // Where the picture's own coordinates, (0, 0) at the bottom left to (1, 1) at the top right, lie in the texture's.
    Rect part{{0, 0}, {1, 1}};
};

// The textures of the sprites that have been drawn. One is made at a sprite's first drawing and goes with the sprite;
// a small one shares a page of the atlas. A sprite shown much smaller than its picture gets a shrunken copy, or it
// would shimmer as it moves. A picture that pops up wants several sizes within a few frames, so its decoded pixels are
// kept until it settles at one.
class SpriteTextures {
public:
    explicit SpriteTextures(RenderBackend& backend) : m_Backend(backend), m_Atlas(backend) {}

    // `extent` is how many pixels of the window the whole picture would span. Throws on an unreadable picture.
    const SpriteTexture& Find(const SpritePtr& sprite, bool grey, Vec2 extent);
    // Frees what belongs to sprites that are gone, and copies that nothing has shown for a while.
    void BeginFrame();

private:
    static constexpr int kLevels = 9;

    // A copy at one size, on a texture of its own or in the atlas.
    struct Level {
        std::unique_ptr<Texture> texture;
        SpriteAtlas::Slot slot;
        SpriteTexture drawn;
        std::int64_t lastWanted = -1;

        bool IsMade() const { return drawn.texture; }
        void Drop();
    };
    // Full size first; each further level has half the area.
    using Levels = std::array<Level, kLevels>;

    struct Entry {
        SpritePtr::weak_type sprite;
        Levels colored;
        Levels grey;
        std::optional<Bitmap> decoded;
        std::int64_t lastDecoded = 0;
    };

    // Keeps the decoded pixels if another size is soon to be made.
    const SpriteTexture& Make(const Sprite& sprite, Entry& entry, bool grey, int level, bool keepPixels);

    RenderBackend& m_Backend;
    // Before the entries, whose slots it must outlive.
    SpriteAtlas m_Atlas;
    std::unordered_map<const Sprite*, Entry> m_Entries;
    std::int64_t m_Frame = 1;
};

} // namespace engine

#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/backend/RenderBackend.h"

#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

// Where a sprite's picture lies: on a texture of its own, or on a page that it shares.
struct SpriteTexture {
    Texture* texture = nullptr;
    // Where the picture's own coordinates, (0, 0) at the bottom left to (1, 1) at the top right, lie in the texture's.
    Rect part{{0, 0}, {1, 1}};
};

// The textures of the sprites that have been drawn. One is made at a sprite's first drawing; a small one shares a page
// of the atlas. A sprite shown much smaller than its picture gets a shrunken copy, or it would shimmer as it moves. A
// picture that pops up wants several sizes within a few frames, so its decoded pixels are kept until it settles at one.
// A panel's pictures are let go when it closes, and the next panel or the same one again would decode them anew, so
// the sprites that nothing else holds any more are kept, with their textures, up to a number of bytes, the largest not.
class SpriteTextures {
public:
    // Of texels, for the sprites that only we hold, and for any one of them.
    static constexpr std::size_t kKeptBytes = 16 << 20;
    static constexpr std::size_t kLargestKept = 1 << 20;

    explicit SpriteTextures(RenderBackend& backend) : m_Backend(backend), m_Atlas(backend) {}

    // `extent` is how many pixels of the window the whole picture would span. Throws on an unreadable picture.
    // Until MakeWaiting, a copy that is yet to be made waits, and a picture without any has no texture.
    const SpriteTexture& Find(const SpritePtr& sprite, bool grey, Vec2 extent);
    // A picture that is about to pop or fade in, drawn at no size or not at all, is decoded on a thread of its own
    // meanwhile, once.
    void Expect(const SpritePtr& sprite);
    // Frees what belongs to sprites that are gone, and copies that nothing has shown for a while.
    void BeginFrame();
    // A panel that opens brings many new pictures at once, which are best decoded and shrunk together, on several
    // threads. True if any waited, so that the frame must be drawn again; from then on until the next frame, Find
    // makes what it needs at once.
    bool MakeWaiting();

private:
    static constexpr int kLevels = 9;

    // A copy at one size, on a texture of its own or in the atlas.
    struct Level {
        std::unique_ptr<Texture> texture;
        SpriteAtlas::Slot slot;
        SpriteTexture drawn;
        std::int64_t lastWanted = -1;
        std::int64_t wantedBefore = -1;
        std::size_t bytes = 0;

        bool IsMade() const { return drawn.texture; }
        // Whether it was wanted in the frame before too. A frame may ask many times.
        bool Want(std::int64_t frame);
        void Drop();
    };
    // Full size first; each further level has half the area.
    using Levels = std::array<Level, kLevels>;

    struct Entry {
        SpritePtr sprite;
        Levels colored;
        Levels grey;
        std::optional<Bitmap> decoded;
        // What Expect is decoding, until the first copy takes it.
        std::future<Bitmap> ahead;
        bool wasExpected = false;
        std::int64_t lastDecoded = 0;
        std::int64_t lastDrawn = 0;
        std::size_t bytes = 0;
    };

    // A copy that a frame has asked for.
    struct Wanted {
        const Sprite* sprite;
        bool grey;
        int level;
        // If another size is soon to be made.
        bool keepPixels;
    };

    Entry& EntryOf(const SpritePtr& sprite);
    // The pixels of an entry's sprite, decoded ahead or now. Safe on any thread for an entry that no other is using.
    static Bitmap& Decoded(Entry& entry);
    // None while deferring: the copy waits for MakeWaiting.
    const SpriteTexture* Make(Entry& entry, bool grey, int level, bool keepPixels);
    // The picture at a level's size, ready for its texture. Either may run on any thread.
    static Bitmap Prepared(const Bitmap& decoded, int level, bool grey);
    static Bitmap Prepared(Bitmap&& decoded, int level, bool grey);
    static Bitmap Finished(Bitmap bitmap, bool grey);
    const SpriteTexture& Upload(Entry& entry, bool grey, int level, Bitmap bitmap);
    // Lets go of the sprites that only we hold, the longest undrawn first, until the rest fit in kKeptBytes.
    void LetGo();

    RenderBackend& m_Backend;
    // Before the entries, whose slots it must outlive.
    SpriteAtlas m_Atlas;
    std::unordered_map<const Sprite*, Entry> m_Entries;
    // When each sprite that only we hold was last drawn; kept between frames to spare an allocation.
    std::vector<std::pair<std::int64_t, const Sprite*>> m_Unheld;
    std::vector<Wanted> m_Waiting;
    bool m_IsDeferring = false;
    std::int64_t m_Frame = 1;
};

} // namespace engine

#pragma once

#include "engine/render/backend/RenderBackend.h"

#include <memory>
#include <vector>

namespace engine {

// Pages that small pictures share, so that a crowd of customers, shadows and icons draws without a change of texture
// between them. A place is given back when the slot that holds it goes.
class SpriteAtlas {
public:
    static constexpr int kPageSize = 1024;
    // Larger pictures would leave too much of a shelf empty, and are few enough to keep textures of their own.
    static constexpr int kLargestSide = 128;

    // A picture's place on a page, which it holds for as long as it lives.
    class Slot {
    public:
        Slot() = default;
        Slot(Slot&& other) noexcept;
        Slot& operator=(Slot&& other) noexcept;
        ~Slot();

        Texture* Page() const;
        // The picture without its border, in the page's texels from the top left.
        const PixelRect& Place() const { return m_Place; }
        explicit operator bool() const { return m_Atlas; }

    private:
        friend class SpriteAtlas;
        Slot(SpriteAtlas& atlas, int page, int shelf, const PixelRect& place)
            : m_Atlas(&atlas), m_Page(page), m_Shelf(shelf), m_Place(place)
        {
        }

        SpriteAtlas* m_Atlas = nullptr;
        int m_Page = 0;
        int m_Shelf = 0;
        PixelRect m_Place;
    };

    explicit SpriteAtlas(RenderBackend& backend) : m_Backend(backend) {}
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // An empty slot for a picture larger than kLargestSide.
    Slot Add(const Bitmap& bitmap);
    int PageCount() const;

private:
    // A free stretch of a shelf.
    struct Gap {
        int x;
        int width;
    };
    // A row of a page for pictures of about one height, with the gaps between those that it holds.
    struct Shelf {
        int y;
        int height;
        std::vector<Gap> gaps;

        bool IsEmpty() const { return gaps.size() == 1 && gaps[0].width == kPageSize; }
    };
    // Without a texture once nothing is on it, and then reused.
    struct Page {
        std::unique_ptr<Texture> texture;
        std::vector<Shelf> shelves;
        int used = 0;
    };

    Slot Place(const Bitmap& bordered);
    void Free(int page, int shelf, const PixelRect& place);

    RenderBackend& m_Backend;
    std::vector<Page> m_Pages;
};

} // namespace engine

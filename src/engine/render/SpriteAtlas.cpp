#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// A copy of the picture's outermost texels all round, so that smoothing at its edge finds what it would find at the
// edge of a texture of its own, and never a neighbour.
constexpr int kBorder = 1;
constexpr int kShelfStep = 8;
// An empty shelf is taken for pictures of at least half its height.
constexpr int kMostShelfWaste = 2;

Bitmap Bordered(const Bitmap& bitmap)
{
    Bitmap bordered(bitmap.width + 2 * kBorder, bitmap.height + 2 * kBorder);
    for (int y = 0; y < bordered.height; ++y) {
        const int row = std::clamp(y - kBorder, 0, bitmap.height - 1);
        for (int x = 0; x < bordered.width; ++x)
            bordered.At(x, y) = bitmap.At(std::clamp(x - kBorder, 0, bitmap.width - 1), row);
    }
    return bordered;
}

} // namespace

// Slots

SpriteAtlas::Slot::Slot(Slot&& other) noexcept
    : m_Atlas(std::exchange(other.m_Atlas, nullptr)), m_Page(other.m_Page), m_Shelf(other.m_Shelf),
      m_Place(other.m_Place)
{
}

SpriteAtlas::Slot& SpriteAtlas::Slot::operator=(Slot&& other) noexcept
{
    if (this != &other) {
        Slot gone(std::move(*this));
        m_Atlas = std::exchange(other.m_Atlas, nullptr);
        m_Page = other.m_Page;
        m_Shelf = other.m_Shelf;
        m_Place = other.m_Place;
    }
    return *this;
}

SpriteAtlas::Slot::~Slot()
{
    if (m_Atlas)
        m_Atlas->Free(m_Page, m_Shelf, m_Place);
}

Texture* SpriteAtlas::Slot::Page() const
{
    return m_Atlas ? m_Atlas->m_Pages[m_Page].texture.get() : nullptr;
}

// Placing and freeing

SpriteAtlas::Slot SpriteAtlas::Add(const Bitmap& bitmap)
{
    if (bitmap.width > kLargestSide || bitmap.height > kLargestSide || bitmap.pixels.empty())
        return {};
    return Place(Bordered(bitmap));
}

int SpriteAtlas::PageCount() const
{
    return int(std::ranges::count_if(m_Pages, [](const Page& page) { return page.texture != nullptr; }));
}

// First a gap on a shelf of the picture's height, then an empty shelf that is not much taller, then a new shelf.
SpriteAtlas::Slot SpriteAtlas::Place(const Bitmap& bordered)
{
    const int height = (bordered.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto fits = [&](const Shelf& shelf, bool isEmpty) {
        if (isEmpty)
            return shelf.IsEmpty() && shelf.height >= height && shelf.height <= kMostShelfWaste * height;
        return shelf.height == height &&
               std::ranges::any_of(shelf.gaps, [&](const Gap& gap) { return gap.width >= bordered.width; });
    };
    const auto take = [&](int pageIndex, int shelfIndex) {
        Page& page = m_Pages[pageIndex];
        Shelf& shelf = page.shelves[shelfIndex];
        auto gap = std::ranges::find_if(shelf.gaps, [&](const Gap& gap) { return gap.width >= bordered.width; });
        const PixelRect place{gap->x, shelf.y, bordered.width, bordered.height};
        gap->x += bordered.width;
        gap->width -= bordered.width;
        if (gap->width == 0)
            shelf.gaps.erase(gap);
        ++page.used;
        page.texture->Update(place.x, place.y, bordered);
        return Slot(*this, pageIndex, shelfIndex,
                    {place.x + kBorder, place.y + kBorder, place.width - 2 * kBorder, place.height - 2 * kBorder});
    };

    for (const bool isEmpty : {false, true}) {
        for (std::size_t p = 0; p < m_Pages.size(); ++p) {
            const auto& shelves = m_Pages[p].shelves;
            for (std::size_t s = 0; s < shelves.size(); ++s) {
                if (fits(shelves[s], isEmpty))
                    return take(int(p), int(s));
            }
        }
    }
    for (std::size_t p = 0; p < m_Pages.size(); ++p) {
        Page& page = m_Pages[p];
        const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
        if (page.texture && top + height <= kPageSize) {
            page.shelves.push_back({top, height, {{0, kPageSize}}});
            return take(int(p), int(page.shelves.size()) - 1);
        }
    }
    auto page = std::ranges::find_if(m_Pages, [](const Page& page) { return !page.texture; });
    if (page == m_Pages.end())
        page = m_Pages.emplace(page);
    // What lies between the pictures is never sampled, thanks to their borders.
    page->texture = m_Backend.CreateBlankTexture(kPageSize, kPageSize);
    page->shelves = {{0, height, {{0, kPageSize}}}};
    return take(int(page - m_Pages.begin()), 0);
}

void SpriteAtlas::Free(int pageIndex, int shelfIndex, const PixelRect& place)
{
    Page& page = m_Pages[pageIndex];
    if (--page.used == 0) {
        page.texture.reset();
        page.shelves.clear();
        return;
    }
    auto& gaps = page.shelves[shelfIndex].gaps;
    const Gap freed{place.x - kBorder, place.width + 2 * kBorder};
    auto next = std::ranges::find_if(gaps, [&](const Gap& gap) { return gap.x > freed.x; });
    next = gaps.insert(next, freed);
    if (next + 1 != gaps.end() && next->x + next->width == next[1].x) {
        next->width += next[1].width;
        gaps.erase(next + 1);
    }
    if (next != gaps.begin() && next[-1].x + next[-1].width == next->x) {
        next[-1].width += next->width;
        gaps.erase(next);
    }
    // Empty shelves at the top go back to the page, for pictures of any height.
    while (page.shelves.back().IsEmpty())
        page.shelves.pop_back();
}

} // namespace engine

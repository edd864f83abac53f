#include "engine/render/SpriteTextures.h"

#include "engine/assets/Png.h"
#include "engine/core/Together.h"

#include <algorithm>
#include <numbers>
#include <numeric>
#include <span>
#include <utility>

namespace engine {
namespace {

constexpr float kLevelStep = std::numbers::sqrt2_v<float>;
// Smoothing copes with up to this many texels to a pixel.
constexpr float kMostTexelsPerPixel = 1.6f;
constexpr std::int64_t kUnusedCopyFrames = 900;
// Long enough for a panel to pop up. A picture that needs no new size for this long keeps its pixels no longer.
constexpr std::int64_t kKeptDecodedFrames = 30;
// Beyond this many, the threads would mostly wait for one another's memory.
constexpr std::size_t kMostMakingThreads = 6;

} // namespace

const SpriteTexture& SpriteTextures::Find(const SpritePtr& sprite, bool grey, Vec2 extent)
{
    static const SpriteTexture kNotYet;
    Entry& entry = EntryOf(sprite);
    Levels& levels = grey ? entry.grey : entry.colored;

    const Vec2 density = sprite->Size() * sprite->Density() / glm::max(extent, Vec2(1));
    int wanted = 0;
    for (float texels = std::min(density.x, density.y); texels > kMostTexelsPerPixel && wanted + 1 < kLevels;
         texels /= kLevelStep)
        ++wanted;

    // Something that pops up passes through every size, so a copy is only made for a size that lasts two frames. A
    // shrunken copy keeps the pixels, since a pop that overshoots settles at more than one size on its way.
    Level& level = levels[wanted];
    const bool hasLasted = level.Want(m_Frame);
    if (hasLasted) {
        if (level.IsMade())
            return level.drawn;
        if (const SpriteTexture* made = Make(entry, grey, wanted, wanted > 0))
            return *made;
    }
    for (int finer = wanted; finer >= 0; --finer) {
        if (levels[finer].IsMade())
            return levels[finer].drawn;
    }
    if (hasLasted)
        return kNotYet;
    // Full size will do until the wanted size has lasted, which will then need the pixels again.
    const SpriteTexture* made = Make(entry, grey, 0, wanted > 0);
    return made ? *made : kNotYet;
}

void SpriteTextures::Expect(const SpritePtr& sprite)
{
    Entry& entry = EntryOf(sprite);
    if (std::exchange(entry.wasExpected, true) || entry.decoded || entry.bytes > 0)
        return;
    entry.lastDecoded = m_Frame;
    ReadyPngDecoder();
    entry.ahead = std::async(std::launch::async, [&sprite = *entry.sprite] {
        try {
            Bitmap bitmap = sprite.Decode();
            ReleasePngDecoderThread();
            return bitmap;
        } catch (...) {
            ReleasePngDecoderThread();
            throw;
        }
    });
}

SpriteTextures::Entry& SpriteTextures::EntryOf(const SpritePtr& sprite)
{
    Entry& entry = m_Entries[sprite.get()];
    if (!entry.sprite)
        entry.sprite = sprite;
    entry.lastDrawn = m_Frame;
    return entry;
}

Bitmap& SpriteTextures::Decoded(Entry& entry)
{
    if (!entry.decoded)
        entry.decoded = entry.ahead.valid() ? entry.ahead.get() : entry.sprite->Decode();
    return *entry.decoded;
}

bool SpriteTextures::MakeWaiting()
{
    m_IsDeferring = false;
    if (m_Waiting.empty())
        return false;

    // One job a sprite, which decodes it once for all the sizes that it wants.
    struct Job {
        Entry* entry;
        std::vector<const Wanted*> wanted;
        std::vector<Bitmap> made;
    };
    std::vector<Job> jobs;
    for (const Wanted& wanted : m_Waiting) {
        Entry& entry = m_Entries.at(wanted.sprite);
        auto job = std::ranges::find(jobs, &entry, &Job::entry);
        if (job == jobs.end())
            job = jobs.insert(jobs.end(), {&entry});
        job->wanted.push_back(&wanted);
    }
    // The frame waits for the last job to finish, so the largest go first rather than last to a thread of their own.
    // They are still added to the atlas in the order that they were drawn, which keeps what is drawn together on one
    // page.
    std::vector<std::size_t> largestFirst(jobs.size());
    std::iota(largestFirst.begin(), largestFirst.end(), 0);
    std::ranges::stable_sort(largestFirst, std::ranges::greater{}, [&](std::size_t i) {
        const Sprite& sprite = *jobs[i].entry->sprite;
        return sprite.Size().x * sprite.Size().y * sprite.Density() * sprite.Density();
    });
    ReadyPngDecoder();
    RunTogether(
        jobs.size(), kMostMakingThreads,
        [&](std::size_t i, std::size_t) {
            Job& job = jobs[largestFirst[i]];
            try {
                Bitmap& decoded = Decoded(*job.entry);
                // The last copy takes the pixels unless they are kept, which spares copying a large picture.
                const bool keepsPixels = std::ranges::any_of(job.wanted, &Wanted::keepPixels);
                const std::size_t copies = job.wanted.size() - (keepsPixels ? 0 : 1);
                for (const Wanted* wanted : std::span(job.wanted).first(copies))
                    job.made.push_back(Prepared(decoded, wanted->level, wanted->grey));
                if (!keepsPixels)
                    job.made.push_back(Prepared(std::move(decoded), job.wanted.back()->level, job.wanted.back()->grey));
            } catch (const std::exception&) {
                // Left to fail again when it is drawn, where the fault is reported.
                job.made.clear();
            }
        },
        ReleasePngDecoderThread);

    for (Job& job : jobs) {
        for (std::size_t i = 0; i < job.made.size(); ++i)
            Upload(*job.entry, job.wanted[i]->grey, job.wanted[i]->level, std::move(job.made[i]));
        job.entry->lastDecoded = m_Frame;
        if (std::ranges::none_of(job.wanted, &Wanted::keepPixels))
            job.entry->decoded.reset();
    }
    m_Waiting.clear();
    return true;
}

bool SpriteTextures::Level::Want(std::int64_t frame)
{
    if (lastWanted != frame)
        wantedBefore = std::exchange(lastWanted, frame);
    return wantedBefore == frame - 1;
}

void SpriteTextures::BeginFrame()
{
    ++m_Frame;
    // What a frame that failed halfway left waiting is asked for again, if it is still wanted.
    m_Waiting.clear();
    m_IsDeferring = true;
    LetGo();
    for (auto& [sprite, entry] : m_Entries) {
        if (entry.lastDecoded < m_Frame - kKeptDecodedFrames) {
            entry.decoded.reset();
            entry.ahead = {};
        }
    }
    if (m_Frame % kUnusedCopyFrames != 0)
        return;
    for (auto& [sprite, entry] : m_Entries) {
        for (int level = 1; level < kLevels; ++level) {
            for (Level* copy : {&entry.colored[level], &entry.grey[level]}) {
                if (copy->lastWanted < m_Frame - kUnusedCopyFrames && copy->IsMade()) {
                    entry.bytes -= copy->bytes;
                    copy->Drop();
                }
            }
        }
    }
}

void SpriteTextures::LetGo()
{
    m_Unheld.clear();
    std::size_t kept = 0;
    for (auto entry = m_Entries.begin(); entry != m_Entries.end();) {
        const auto& [sprite, held] = *entry;
        if (held.sprite.use_count() > 1) {
            ++entry;
        } else if (held.bytes == 0 || held.bytes > kLargestKept) {
            // Nothing to keep, or a town's ground and the like, which would crowd out a hundred icons.
            entry = m_Entries.erase(entry);
        } else {
            m_Unheld.emplace_back(held.lastDrawn, sprite);
            kept += held.bytes;
            ++entry;
        }
    }
    if (kept <= kKeptBytes)
        return;
    std::ranges::sort(m_Unheld);
    for (const auto& [lastDrawn, sprite] : m_Unheld) {
        const auto entry = m_Entries.find(sprite);
        kept -= entry->second.bytes;
        m_Entries.erase(entry);
        if (kept <= kKeptBytes)
            return;
    }
}

void SpriteTextures::Level::Drop()
{
    bytes = 0;
    drawn = {};
    slot = {};
    texture.reset();
}

const SpriteTexture* SpriteTextures::Make(Entry& entry, bool grey, int level, bool keepPixels)
{
    if (m_IsDeferring) {
        const auto isSame = [&](const Wanted& wanted) {
            return wanted.sprite == entry.sprite.get() && wanted.grey == grey && wanted.level == level;
        };
        if (const auto same = std::ranges::find_if(m_Waiting, isSame); same != m_Waiting.end())
            same->keepPixels = same->keepPixels || keepPixels;
        else
            m_Waiting.push_back({entry.sprite.get(), grey, level, keepPixels});
        return nullptr;
    }
    Decoded(entry);
    entry.lastDecoded = m_Frame;
    Bitmap bitmap =
        keepPixels ? Prepared(*entry.decoded, level, grey) : Prepared(std::move(*entry.decoded), level, grey);
    if (!keepPixels)
        entry.decoded.reset();
    return &Upload(entry, grey, level, std::move(bitmap));
}

Bitmap SpriteTextures::Prepared(const Bitmap& decoded, int level, bool grey)
{
    if (level == 0)
        return Finished(decoded, grey);
    const Vec2 size = glm::ceil(Vec2(decoded.width, decoded.height) / std::pow(kLevelStep, float(level)));
    return Finished(decoded.Shrunk(int(size.x), int(size.y)), grey);
}

Bitmap SpriteTextures::Prepared(Bitmap&& decoded, int level, bool grey)
{
    return level == 0 ? Finished(std::move(decoded), grey) : Prepared(std::as_const(decoded), level, grey);
}

Bitmap SpriteTextures::Finished(Bitmap bitmap, bool grey)
{
    if (grey)
        bitmap.MakeGrey();
    bitmap.BleedEdges();
    return bitmap;
}

const SpriteTexture& SpriteTextures::Upload(Entry& entry, bool grey, int level, Bitmap bitmap)
{
    Level& made = (grey ? entry.grey : entry.colored)[level];
    made.bytes = bitmap.pixels.size() * sizeof(Pixel);
    entry.bytes += made.bytes;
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

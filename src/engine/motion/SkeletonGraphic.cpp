/*
 * Plays clips on numbered tracks and draws the pose they make together. While the component is
 * enabled, Step runs in each Animators phase: it advances the front entry of every track, emits
 * its events and lets the next in the queue take over. Draw changes none of this; it lays the
 * front clips over a copy of the resting bones and paints their sprites. Both work from m_Tracks,
 * whose clips address bones by index, so the tracks must be emptied whenever m_Data changes.
 */
#include "engine/motion/SkeletonGraphic.h"

#include "engine/motion/Look.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

using Bone = SkeletonData::Bone;

// Move, scale and angle are taken from the rest pose, the other channels replace the value
// outright. Tracks therefore do not add up: with a rest angle of 30 and a track angle of 10 the
// bone stands at 40, whatever a lower track had set. A channel that the track lacks keeps what the
// lower tracks left.
void Apply(const AnimationClip::Track& track, float time, const Bone& rest, Bone& bone)
{
    if (track.move)
        bone.position = rest.position + track.move.At(time);
    if (track.scale)
        bone.scale = rest.scale * track.scale.At(time);
    if (track.angle)
        bone.angle = rest.angle + track.angle.At(time);
    if (track.alpha)
        bone.alpha = track.alpha.At(time);
    if (track.color)
        bone.color = track.color.At(time);
    if (track.active)
        bone.active = track.active.At(time);
    if (track.sprite)
        bone.sprite = track.sprite.At(time);
}

// Each bone's place in the world. On the way the bones take on their parents' opacity.
std::vector<Affine> Place(std::vector<Bone>& bones, const Affine& origin)
{
    std::vector<Affine> places;
    places.reserve(bones.size());
    // One pass is enough because parents come first: their place and final alpha are ready when a
    // child asks for them.
    for (Bone& bone : bones) {
        const Affine local = Affine::From(bone.position, bone.angle, bone.scale);
        places.push_back((bone.parent ? places[*bone.parent] : origin) * local);
        // An inactive bone gets 0, which hides its descendants too, since alphas multiply down the
        // tree: 0.5 under 0.5 gives 0.25.
        bone.alpha = bone.active ? Clamp01(bone.alpha) * (bone.parent ? bones[*bone.parent].alpha : 1) : 0;
    }
    return places;
}

} // namespace

REGISTER_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    fields.Bind("skeleton", m_Data);
    fields.Bind("animation", startingAnimation);
    fields.Bind("loop", startingLoop);
}

void SkeletonGraphic::OnCreate()
{
    // Tracks set up before creation are kept. A track emptied by SetEmptyAnimation counts as well,
    // as its number stays in the map.
    if (m_Tracks.empty())
        Initialize();
}

void SkeletonGraphic::OnEnable()
{
    m_Steps = Listen(World::On(Phase::Animators), [this] { Step(); });
}

void SkeletonGraphic::OnDisable()
{
    m_Steps.End();
}

void SkeletonGraphic::SetSkeletonData(SkeletonDataPtr data)
{
    // The starting animation is not played on the new data until Initialize is called.
    m_Tracks.clear();
    m_Data = std::move(data);
}

void SkeletonGraphic::Initialize()
{
    m_Tracks.clear();
    if (m_Data && !startingAnimation.empty())
        SetAnimation(0, startingAnimation, startingLoop);
}

SkeletonGraphic::EntryPtr SkeletonGraphic::MakeEntry(std::string_view name, bool loop) const
{
    if (!m_Data)
        throw std::logic_error(Object().Path() + " has no skeleton");
    return std::make_shared<TrackEntry>(TrackEntry{Playhead(m_Data->Animation(name), loop)});
}

SkeletonGraphic::EntryPtr SkeletonGraphic::SetAnimation(int track, std::string_view name, bool loop)
{
    // Made before the track is touched, so a throw for missing data or an unknown name leaves the
    // track as it was.
    EntryPtr entry = MakeEntry(name, loop);
    m_Tracks[track] = {entry};
    return entry;
}

SkeletonGraphic::EntryPtr SkeletonGraphic::AddAnimation(int track, std::string_view name, bool loop)
{
    EntryPtr entry = MakeEntry(name, loop);
    m_Tracks[track].push_back(entry);
    return entry;
}

void SkeletonGraphic::SetEmptyAnimation(int track)
{
    m_Tracks[track].clear();
}

SkeletonGraphic::EntryPtr SkeletonGraphic::Current(int track) const
{
    const auto found = m_Tracks.find(track);
    return found == m_Tracks.end() || found->second.empty() ? nullptr : found->second.front();
}

// By number, because an event may change any track.
void SkeletonGraphic::Step()
{
    for (auto next = m_Tracks.begin(); next != m_Tracks.end();) {
        const int track = next->first;
        StepTrack(track);
        // The map is searched again, since a handler may have added or cleared tracks and left an
        // iterator dangling. A handler on track 1 that starts track 3 sees it step in this same
        // frame; track 0 would wait for the next.
        next = m_Tracks.upper_bound(track);
    }
}

void SkeletonGraphic::StepTrack(int track)
{
    // A pointer of its own keeps the entry alive while its handlers run, even if one of them
    // replaces it.
    const EntryPtr entry = Current(track);
    if (!entry)
        return;
    const int64_t laps = entry->playhead.Laps();
    entry->playhead.Advance(World::DeltaTime());
    // What waits behind an animation takes over at the end of this lap, so the next lap's events never come.
    const auto lastLap = [&] { return m_Tracks[track].size() > 1 ? std::optional(laps) : std::nullopt; };
    // The limit is worked out anew for each event, because a handler may queue another animation
    // and so make this lap the last.
    while (const AnimationClip::Event* event = entry->playhead.TakeEvent(lastLap())) {
        entry->Event.Emit(std::string(event->name));
        // A handler has put something else on the track: the remaining events are dropped, and the
        // newcomer first advances in the next step.
        if (Current(track) != entry)
            return;
    }
    std::deque<EntryPtr>& queue = m_Tracks[track];
    // A looping entry gives way once its lap count has risen, say from 2 to 3, and a plain one
    // when it finishes. With nothing queued, a finished entry stays at the front and Draw goes on
    // posing it.
    if (queue.size() > 1 && (entry->playhead.IsFinished() || entry->playhead.Laps() > laps))
        queue.pop_front();
}

void SkeletonGraphic::Draw(Painter& painter)
{
    if (!m_Data)
        return;
    std::vector<Bone> bones = m_Data->bones;
    // The map runs from low numbers to high, which is what lets higher tracks override lower ones.
    for (const auto& [number, queue] : m_Tracks) {
        if (queue.empty())
            continue;
        const Playhead& playhead = queue.front()->playhead;
        for (const AnimationClip::Track& track : playhead.GetClip().tracks)
            Apply(track, playhead.Time(), m_Data->bones[track.target], bones[track.target]);
    }

    const Affine world = Object().WorldTransform();
    const std::vector<Affine> places = Place(bones, world * Affine::From({0, 0}, 0, Vec2(PixelLength(Object()))));
    for (const size_t index : m_Data->drawOrder) {
        const Bone& bone = bones[index];
        if (!bone.sprite || bone.alpha <= 0)
            continue;
        const Vec2 size = bone.size == Vec2(0) ? bone.sprite->Size() : bone.size;
        // The pivot is a fraction of the size: 100 by 40 with a pivot of 0.5, 0.5 and no offset
        // spans -50, -20 to 50, 20 around the bone.
        const Vec2 corner = bone.offset - size * bone.sprite->Pivot();
        painter.SetTransform(places[index]);
        painter.DrawSprite(bone.sprite, {corner, corner + size}, {bone.color.WithAlpha(bone.color.a * bone.alpha)});
    }
    painter.SetTransform(world);
}

} // namespace engine

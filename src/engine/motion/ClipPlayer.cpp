/*
 * Plays keyframed clips on a set of scene objects and sends their events. Play poses the first
 * frame at once and subscribes Step to the animator phase; Step advances the playhead, poses,
 * announces events and then follows `next`. The subscription ends once there is nothing left to
 * advance, and Wake renews it. Clips share one Subject per object, which remembers the rest values
 * that moves are relative to and that a cut returns to.
 */
#include "engine/motion/ClipPlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

#include <fmt/format.h>

namespace engine {

REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::Describe(Fields& fields)
{
    if (!fields.IsLoading())
        return;
    fields.Bind("initial", m_Initial);
    fields.Bind("restart", m_Restart);
    fields.Bind("speed", m_Speed);
    for (const TemplateNode* node : fields.Data("clip"))
        m_Clips.push_back({AnimationClip::Read(*node, [this](const TemplateNode& track) { return SubjectAt(track); }),
                           node->Get("loop", false), node->Get("next", std::string())});

    // Empty names must be passed over here, because Find takes an empty name for the first clip.
    const auto check = [&](const std::string& name) {
        if (!name.empty() && !Find(name))
            fields.Fail("has no clip " + name);
    };
    check(m_Initial);
    for (const Entry& entry : m_Clips)
        check(entry.next);
}

// Returns an index instead of a pointer, since m_Subjects may still grow while tracks are read.
// Tracks that name the same object get the same index, so they agree on its rest.
size_t ClipPlayer::SubjectAt(const TemplateNode& track)
{
    const std::string path = track.Get("path", std::string());
    const Ref<SceneObject> object = Object().Find(path);
    if (!object)
        track.Fail(fmt::format("finds no object \"{}\"", path));
    const auto index =
        static_cast<size_t>(std::ranges::find(m_Subjects, object, &Subject::object) - m_Subjects.begin());
    if (index == m_Subjects.size())
        m_Subjects.push_back({object, Look(*object)});
    return index;
}

const ClipPlayer::Entry* ClipPlayer::Find(std::string_view clip) const
{
    for (const Entry& entry : m_Clips)
        if (clip.empty() || entry.clip.name == clip)
            return &entry;
    return nullptr;
}

void ClipPlayer::Play(std::string_view clip)
{
    const Entry* entry = Find(clip);
    if (!entry)
        throw std::invalid_argument(fmt::format("{} has no clip \"{}\"", Object().Path(), clip));
    // The old clip is put back before the new one poses; otherwise its shifted values would be
    // taken for the new rest. Replaying the current clip skips this, as the remembered rest still
    // applies.
    if (entry != m_Current)
        Stop();
    ++m_Changes;
    // Points into m_Clips, which must not grow while a clip is current.
    m_Current = entry;
    m_Playhead.emplace(entry->clip, entry->loop);
    m_Settled = false;
    Wake();
    // At once, so that nothing is drawn in its old pose first.
    Pose(entry->clip, 0);
}

void ClipPlayer::Stop()
{
    // Has to be read before the playhead is reset. It is false when nothing plays, so the null
    // `stopped` is not followed below.
    const bool cutShort = IsPlaying();
    const Entry* stopped = std::exchange(m_Current, nullptr);
    ++m_Changes;
    m_Playhead.reset();
    if (cutShort)
        Pose(stopped->clip, std::nullopt);
}

std::string_view ClipPlayer::CurrentClip() const
{
    return m_Current ? std::string_view(m_Current->clip.name) : std::string_view();
}

float ClipPlayer::NormalizedTime() const
{
    if (!m_Playhead)
        return 0;
    // A finished clip is no longer stepped, but it has passed its end.
    const float length = m_Current->clip.length;
    const float laps = length > 0 ? static_cast<float>(m_Playhead->Elapsed()) / length : 0;
    // Returns at least the next float above 1 for a finished clip, so a test for "greater than 1"
    // succeeds even if it ended exactly on its length, or has no length.
    return m_Settled ? std::max(laps, std::nextafter(1.0f, 2.0f)) : laps;
}

void ClipPlayer::OnEnable()
{
    // m_Changes is 0 until the first play or stop, so without `restart` the initial clip starts
    // once and a later enable resumes the paused clip.
    if (!m_Initial.empty() && (m_Restart || m_Changes == 0))
        Play(m_Initial);
    // Needed even without an initial clip, to give BeforeStep a chance to choose one.
    Wake();
}

void ClipPlayer::OnDisable()
{
    m_Steps.End();
}

void ClipPlayer::Wake()
{
    if (IsRunning() && !m_Steps.IsActive())
        m_Steps = Listen(World::On(Phase::Animators), [this] { Step(); });
}

void ClipPlayer::Step()
{
    BeforeStep();
    // BeforeStep has already run, so a settled player looks once more for a new clip before it
    // goes to sleep.
    if (!m_Playhead || m_Settled)
        return m_Steps.End();

    const int changes = m_Changes;
    m_Playhead->Advance(World::DeltaTime() * m_Speed);
    m_Settled = m_Playhead->IsFinished();
    // The pose comes first: a clip that hides its own object still sends its last events, and they may show it again.
    Pose(m_Current->clip, m_Playhead->Time());
    // An event may play or stop a clip, which replaces or clears the playhead. The count is
    // compared before the playhead is touched again, and the remaining events of the old clip are
    // dropped.
    while (changes == m_Changes) {
        const AnimationClip::Event* event = m_Playhead->TakeEvent();
        if (!event)
            break;
        Announce(event->name);
    }
    if (changes == m_Changes && m_Settled && !m_Current->next.empty())
        Play(m_Current->next);
}

// Without a time, everything that the clip moves goes back to rest.
void ClipPlayer::Pose(const AnimationClip& clip, std::optional<float> time)
{
    const auto write = [&](const auto& channel, auto& resting, auto current, auto combine) {
        // If the current value is the one last written, the old rest stays; anything else becomes
        // the rest. With rest 10 and a shift of 5, 15 is written; the next frame reads 15, keeps
        // 10, and a shift of 7 gives 17. Had other code set 20, the result would be 27.
        const auto rest = resting.Rest(current);
        return *(resting.written = time ? combine(rest, channel.At(*time)) : rest);
    };
    const auto replace = [](const auto&, auto keyed) { return keyed; };

    for (const AnimationClip::Track& track : clip.tracks) {
        Subject& subject = m_Subjects[track.target];
        SceneObject* object = subject.object.Get();
        if (!object)
            continue;
        const Look& look = subject.look;
        if (track.move) {
            // Measured at the first move and kept, so a later change of parent does not alter the
            // scale.
            if (!subject.pixel)
                subject.pixel = PixelLength(*object);
            const auto shift = [&](Vec2 rest, Vec2 pixels) { return rest + pixels * *subject.pixel; };
            object->SetPosition(write(track.move, subject.position, object->Position(), shift));
        }
        if (track.scale)
            object->SetScale(write(track.scale, subject.scale, object->Scale(), std::multiplies<Vec2>()));
        if (track.angle)
            object->SetAngle(write(track.angle, subject.angle, object->Angle(), std::plus<float>()));
        if (track.color)
            look.SetTint(write(track.color, subject.tint, look.Tint(), replace));
        if (track.alpha)
            look.SetAlpha(write(track.alpha, subject.alpha, look.Alpha(), replace));
        if (track.fill)
            look.SetFill(write(track.fill, subject.fill, look.Fill(), replace));
        if (track.sprite)
            look.SetPicture(write(track.sprite, subject.sprite, look.Picture(), replace));
        if (track.active)
            object->SetActive(write(track.active, subject.active, object->IsActive(), replace));
    }
}

void ClipPlayer::Announce(const std::string& event) const
{
    // Starts at the player's own object and climbs until one answers. An unanswered event is
    // logged and the clip plays on.
    for (Ref<SceneObject> object = Object(); object; object = object->Parent())
        if (object->Send(event))
            return;
    Log::Caught(Object().Path(), "nothing answers the clip event " + event);
}

} // namespace engine

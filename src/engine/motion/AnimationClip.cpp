/*
 * Reads keyed clips from template nodes and works out where in a clip playback stands.
 * AnimationClip::Read hands each track element to a TrackReader, which parses its attributes into
 * channels, and then settles the clip's length and the order of its events. Playhead keeps a
 * pointer to the clip, which has to outlive it, and derives time, laps and due events from one
 * elapsed time, adding the same tolerance in each.
 */
#include "engine/motion/AnimationClip.h"

#include "engine/motion/KeyText.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace engine {
namespace {

class TrackReader {
public:
    // A key's ease is its own, else the track's, else the clip's, else InOutSine.
    TrackReader(const TemplateNode& node, Ease ease, std::string_view bundle)
        : m_Node(node), m_Ease(node.Get("ease", ease)), m_Bundle(bundle)
    {
    }

    AnimationClip::Track Read(size_t target)
    {
        AnimationClip::Track track{.target = target};
        for (const auto& [name, text] : m_Node.attributes) {
            try {
                ReadAttribute(name, text, track);
            } catch (const std::exception& error) {
                m_Node.Fail(fmt::format("{}: {}", name, error.what()));
            }
        }
        return track;
    }

    float LastKeyTime() const { return m_LastKeyTime; }

private:
    // The three names tested last are attributes of a track that hold no keys. Any other unknown
    // name is an error, so a misspelt channel does not go unnoticed.
    void ReadAttribute(std::string_view name, std::string_view text, AnimationClip::Track& track)
    {
        if (name == "move")
            ReadKeys(text, track.move);
        else if (name == "scale")
            ReadKeys(text, track.scale);
        else if (name == "angle")
            ReadKeys(text, track.angle);
        else if (name == "alpha")
            ReadKeys(text, track.alpha);
        else if (name == "fill")
            ReadKeys(text, track.fill);
        else if (name == "color")
            ReadKeys(text, track.color);
        else if (name == "active")
            ReadKeys(text, track.active);
        else if (name == "sprite")
            ReadKeys(text, track.sprite);
        else if (name != "path" && name != "bone" && name != "ease")
            throw std::invalid_argument("there is no such channel");
    }

    template <class T>
    void ReadKeys(std::string_view text, Channel<T>& channel)
    {
        // Keys are stored in the order SplitKeys gives them. Channel::At searches them by time, so
        // it relies on that order being ascending.
        for (const KeyText& written : SplitKeys(text)) {
            T value{};
            if constexpr (std::is_same_v<T, SpritePtr>)
                value = SpriteNamed(written.value, m_Bundle);
            else
                ParseValue(written.value, value);
            channel.keys.push_back({written.time, value, written.ease.value_or(m_Ease)});
            m_LastKeyTime = std::max(m_LastKeyTime, written.time);
        }
    }

    const TemplateNode& m_Node;
    Ease m_Ease;
    std::string_view m_Bundle;
    float m_LastKeyTime = 0;
};

} // namespace

SpritePtr SpriteNamed(std::string_view name, std::string_view bundle)
{
    SpritePtr sprite;
    // In the bundle "town", "tree" becomes "town/tree", while "ui/tree" is left as it is.
    const bool complete = bundle.empty() || name.find('/') != name.npos;
    ParseValue(complete ? std::string(name) : fmt::format("{}/{}", bundle, name), sprite);
    return sprite;
}

AnimationClip AnimationClip::Read(const TemplateNode& node,
                                  const std::function<size_t(const TemplateNode&)>& findTarget, std::string_view bundle)
{
    AnimationClip clip{.name = node.Get<std::string>("name")};
    const Ease ease = node.Get("ease", Ease::InOutSine);
    for (const TemplateNode& child : node.children) {
        if (child.tag == "track") {
            TrackReader reader(child, ease, bundle);
            clip.tracks.push_back(reader.Read(findTarget(child)));
            clip.length = std::max(clip.length, reader.LastKeyTime());
        } else if (child.tag == "event") {
            clip.events.push_back({child.Get<float>("time"), child.Get<std::string>("name")});
            clip.length = std::max(clip.length, clip.events.back().time);
        } else {
            child.Fail("is neither a track nor an event");
        }
    }
    // A written length replaces the one found from keys and events. It may cut off late keys, but
    // the check below rejects one that ends before the last event.
    clip.length = node.Get("length", clip.length);
    // TakeEvent relies on this order. Being stable, the sort leaves events of the same time as
    // they were written.
    std::ranges::stable_sort(clip.events, {}, &Event::time);
    if (!clip.events.empty() && clip.events.back().time > clip.length)
        node.Fail("ends before its event " + clip.events.back().name);
    return clip;
}

float Playhead::Time() const
{
    const double elapsed = m_Elapsed + World::kTimeTolerance;
    const double length = m_Clip->length;
    // With a length of 2 and 5 elapsed, a loop stands at 1 and a single run at 2. The constructor
    // turns looping off for a clip of length 0, so nothing is divided by zero.
    return static_cast<float>(m_Loop ? elapsed - length * std::floor(elapsed / length) : std::min(elapsed, length));
}

int64_t Playhead::Laps() const
{
    // A clip of length 0 counts as having reached its end at once.
    return m_Clip->length > 0 ? static_cast<int64_t>((m_Elapsed + World::kTimeTolerance) / m_Clip->length) : 1;
}

const AnimationClip::Event* Playhead::TakeEvent(std::optional<int64_t> lastLap)
{
    const std::vector<AnimationClip::Event>& events = m_Clip->events;
    if (events.empty())
        return nullptr;
    // One running count gives both lap and event: with 3 events and 7 taken, the next is the
    // second event of lap 2, counted from 0, due at two lengths plus its own time.
    const size_t lap = m_EventsTaken / events.size();
    const AnimationClip::Event& next = events[m_EventsTaken % events.size()];
    if ((lap > 0 && !m_Loop) || (lastLap && static_cast<int64_t>(lap) > *lastLap) ||
        m_Elapsed + World::kTimeTolerance < static_cast<double>(lap) * m_Clip->length + next.time)
        return nullptr;
    // Hands out one event a call, so after a long step the caller asks again until it gets null.
    ++m_EventsTaken;
    return &next;
}

} // namespace engine

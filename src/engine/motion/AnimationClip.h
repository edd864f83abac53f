#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Geometry.h"
#include "engine/motion/Ease.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

struct TemplateNode;

// One animated property. Numbers, points and colours glide from key to key; switches and pictures step.
template <class T>
struct Channel {
    struct Key {
        float time = 0;
        T value{};
        Ease ease = Ease::Linear;
    };

    std::vector<Key> keys;

    explicit operator bool() const { return !keys.empty(); }

    T At(float time) const
    {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin())
            return next->value;
        const Key& from = next[-1];
        if constexpr (!std::is_same_v<T, bool> && !std::is_same_v<T, SpritePtr>)
            if (next != keys.end())
                return Mix(from.value, next->value, Eased(next->ease, (time - from.time) / (next->time - from.time)));
        return from.value;
    }
};

// A named stretch of keyed motion with events along it, for objects or for bones. docs/motion.md has the notation.
struct AnimationClip {
    struct Track {
        // Which of the player's objects or the skeleton's bones it moves.
        size_t target = 0;
        Channel<Vec2> move, scale;
        Channel<float> angle, alpha, fill;
        Channel<Color> color;
        Channel<bool> active;
        Channel<SpritePtr> sprite;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length = 0;
    std::vector<Track> tracks;
    std::vector<Event> events;

    // `findTarget` is given each track's element. Pictures named without a bundle come from `bundle`.
    static AnimationClip Read(const TemplateNode& node, const std::function<size_t(const TemplateNode&)>& findTarget,
                              std::string_view bundle = {});
};

// The picture "bundle/name", or "name" of the given bundle.
SpritePtr SpriteNamed(std::string_view name, std::string_view bundle);

// How far a clip has played. It hands out each event that it has passed exactly once a lap, however long the steps.
class Playhead {
public:
    Playhead(const AnimationClip& clip, bool loop) : m_Clip(&clip), m_Loop(loop && clip.length > 0) {}

    const AnimationClip& GetClip() const { return *m_Clip; }
    void Advance(float seconds) { m_Elapsed += seconds; }
    double Elapsed() const { return m_Elapsed; }
    // The time within the clip.
    float Time() const;
    // How many times it has reached the end.
    int64_t Laps() const;
    bool IsFinished() const { return !m_Loop && Laps() > 0; }

    // The earliest event that is due, or null. With a last lap, none of a later lap is due.
    const AnimationClip::Event* TakeEvent(std::optional<int64_t> lastLap = std::nullopt);

private:
    const AnimationClip* m_Clip;
    bool m_Loop;
    double m_Elapsed = 0;
    size_t m_EventsTaken = 0;
};

} // namespace engine

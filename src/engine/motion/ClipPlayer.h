#pragma once

#include "engine/motion/AnimationClip.h"
#include "engine/motion/Look.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

// Plays the <clip> elements of its object, one at a time (docs/motion.md). An event calls the action of its name on
// this object, or else on the nearest ancestor that has it. Disabled or inactive, the player is paused.
class ClipPlayer : public Component {
public:
    // Plays from the start. Without a name it plays the first clip; an unknown name throws.
    void Play(std::string_view clip = {});
    // A clip that is cut short, by this or by another, puts back what it moved. A finished one leaves its last pose.
    void Stop();

    bool IsPlaying() const { return m_Playhead && !m_Playhead->IsFinished(); }
    // The name of the clip that plays or has finished; empty when stopped.
    std::string_view CurrentClip() const;
    // How many times its length has passed since it started.
    float NormalizedTime() const;

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Runs before each step, and may choose another clip. Wake makes sure that there is a step.
    virtual void BeforeStep() {}
    void Wake();

    // The clip that starts by itself, if any.
    std::string m_Initial;

private:
    // A value that clips move relative to its rest. When something else writes it, that becomes its new rest.
    template <class T>
    struct Resting {
        std::optional<T> written;
        T rest{};

        T Rest(T current) { return rest = written == current ? rest : current; }
    };

    struct Subject {
        Ref<SceneObject> object;
        Look look;
        std::optional<float> pixel;
        Resting<Vec2> position, scale;
        Resting<float> angle, alpha, fill;
        Resting<Color> tint;
        Resting<bool> active;
        Resting<SpritePtr> sprite;
    };

    struct Entry {
        AnimationClip clip;
        bool loop = false;
        std::string next;
    };

    size_t SubjectAt(const TemplateNode& track);
    const Entry* Find(std::string_view clip) const;
    void Step();
    void Pose(const AnimationClip& clip, std::optional<float> time);
    void Announce(const std::string& event) const;

    std::vector<Entry> m_Clips;
    std::vector<Subject> m_Subjects;
    bool m_Restart = false;
    float m_Speed = 1;

    const Entry* m_Current = nullptr;
    std::optional<Playhead> m_Playhead;
    // Whether the current clip has been seen through to its end.
    bool m_Settled = false;
    // Counts plays and stops, so that a step can tell when one of its own events has replaced its clip.
    int m_Changes = 0;
    Subscription m_Steps;
};

} // namespace engine

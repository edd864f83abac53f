#pragma once

#include "engine/motion/SkeletonData.h"
#include "engine/render/Drawable.h"

#include <deque>
#include <map>

namespace engine {

// Shows a skeleton, on a canvas or in the town, and plays its animations on numbered tracks, higher ones over lower.
// Time and events move on with every running frame; the bones are posed only when they are drawn.
class SkeletonGraphic : public Drawable {
public:
    // One run of an animation on a track.
    struct TrackEntry {
        Playhead playhead;
        // The name of each event, as it is passed.
        Signal<std::string> Event;
    };
    using EntryPtr = std::shared_ptr<TrackEntry>;

    // What Initialize starts on track 0; nothing when empty.
    std::string startingAnimation;
    bool startingLoop = false;

    // New data empties all tracks.
    const SkeletonDataPtr& GetSkeletonData() const { return m_Data; }
    void SetSkeletonData(SkeletonDataPtr data);
    // Empties all tracks and plays the starting animation.
    void Initialize();

    // Set replaces all that is on the track; Add waits for the end of what is there, or of its lap. Both throw without
    // data or for an unknown name.
    EntryPtr SetAnimation(int track, std::string_view name, bool loop);
    EntryPtr AddAnimation(int track, std::string_view name, bool loop);
    void SetEmptyAnimation(int track);
    // What plays on the track, or has finished there; null when it is empty.
    EntryPtr Current(int track) const;

    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    EntryPtr MakeEntry(std::string_view name, bool loop) const;
    void Step();
    void StepTrack(int track);

    SkeletonDataPtr m_Data;
    std::map<int, std::deque<EntryPtr>> m_Tracks;
    Subscription m_Steps;
};

} // namespace engine

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays sounds, and pauses or stops all of its own together. They end when it is disabled.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1;
    // Applies to one-shots.
    float pitch = 1;

    // Streams `clip` from its beginning, in place of whatever this source was playing.
    void Play();
    // Plays a clip once, over whatever else is playing. No clip, no sound.
    void PlayOneShot(const AudioClipPtr& shot);
    void SetPaused(bool paused);
    void Stop();

    void Describe(Fields& fields) override;

private:
    void OnDisable() override { Stop(); }
};

} // namespace engine

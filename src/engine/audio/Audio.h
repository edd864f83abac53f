#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

// What makes the sound. This base is the silent backend, which is in use until a device is opened.
class AudioBackend {
public:
    // Tells whose sounds are meant: each audio source has its own.
    using Owner = const void*;

    virtual ~AudioBackend() = default;

    // An effect is layered over whatever else plays. There is one stream at a time, and a new one replaces it.
    virtual void PlayEffect(Owner, const AudioClipPtr&, float /*volume*/, float /*pitch*/) {}
    virtual void PlayStream(Owner, const AudioClipPtr&, float /*volume*/, bool /*loop*/) {}

    virtual void SetPaused(Owner, bool /*paused*/) {}
    virtual void Stop(Owner) {}
    // Holds everything, apart from what its owners have paused.
    virtual void SetSuspended(bool /*suspended*/) {}
};

namespace Audio {

// Starts using the sound card. Where there is none, the game stays silent.
void OpenDevice();
// Back to silence. Call it before SDL shuts down.
void CloseDevice();

AudioBackend& Backend();
void Use(std::unique_ptr<AudioBackend> backend);

} // namespace Audio
} // namespace engine

/*
 * Passes each request to the audio backend with this component as owner, so that pausing or
 * stopping finds the sounds it started.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields)
{
    BIND(fields, loop, volume, pitch);
}

void AudioSource::Play()
{
    // Runs before the clip check, so playing with no clip just silences this source.
    Stop();
    if (clip)
        Audio::Backend().PlayStream(this, clip, volume, loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot)
{
    if (shot)
        Audio::Backend().PlayEffect(this, shot, volume, pitch);
}

void AudioSource::SetPaused(bool paused)
{
    Audio::Backend().SetPaused(this, paused);
}

void AudioSource::Stop()
{
    Audio::Backend().Stop(this);
}

} // namespace engine

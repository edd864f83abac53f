/*
 * Plays short effects on SDL_mixer channels and one stream at a time on its music player. Each
 * channel, and the stream, remembers its owner and a pause flag, which is how a source's sounds
 * are found again. Effects are decoded once per clip and pitch and kept until the backend is
 * destroyed. ApplyPauses combines the owners' flags with the global suspension. The device has to
 * be open before channels are allocated and the backend is built.
 */
#include "engine/audio/MixerBackend.h"

#include "engine/core/Log.h"
#include "engine/platform/Descriptor.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
constexpr float kLowestPitch = 0.1f;

// One sample for each of the two speakers.
using Frame = std::array<int16_t, 2>;
using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

// Wraps the clip's bytes without copying them, so the clip must outlive whatever reads from the
// result.
SDL_RWops* Reader(const AudioClip& clip)
{
    return SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
}

// The clamp matters at the low end, because SDL_mixer takes a negative volume as a query and
// changes nothing. A volume of 0.5 gives 64 of 128.
int MixerVolume(float volume)
{
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

// Steps through the source by `pitch` frames at a time, taking the frame at or just before each
// position. 100 frames at pitch 2 become 50, and at 0.5 become 200. The pitch must be above zero
// or the loop would not advance.
std::vector<Frame> Resample(const Mix_Chunk& chunk, float pitch)
{
    const auto* frames = reinterpret_cast<const Frame*>(chunk.abuf);
    const size_t count = chunk.alen / sizeof(Frame);
    std::vector<Frame> result;
    for (size_t index = 0; static_cast<double>(index) * pitch < static_cast<double>(count); ++index)
        result.push_back(frames[static_cast<size_t>(static_cast<double>(index) * pitch)]);
    return result;
}

// While it lives, standard error goes nowhere. The system's sound libraries write there of every device that they
// try and fail to open, and a machine without a sound card is no error of ours.
class Hush {
public:
    Hush()
    {
        // Redirects only when a copy of standard error was kept, since otherwise it could not be
        // restored.
        if (const Descriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC)); nowhere && m_Kept)
            dup2(nowhere.Number(), STDERR_FILENO);
    }
    ~Hush()
    {
        if (m_Kept)
            dup2(m_Kept.Number(), STDERR_FILENO);
    }

private:
    Descriptor m_Kept{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

bool OpenDevice()
{
    const Hush hush;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // The final 0 allows no change of format, so decoded chunks have the two 16-bit samples per
    // frame that Resample expects.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, std::tuple_size_v<Frame>, kBufferFrames, nullptr, 0) == 0)
        return true;
    // Undoes the successful initialization above. When opening succeeds, the backend's destructor
    // does this instead.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

class MixerBackend : public AudioBackend {
public:
    ~MixerBackend() override
    {
        // Chunks and music are freed while the mixer is still open, and the audio subsystem goes
        // last.
        m_Effects.clear();
        m_Music.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayEffect(Owner owner, const AudioClipPtr& clip, float volume, float pitch) override
    {
        // Decoding comes before the checks, so even an effect that is not played is ready in the
        // cache for next time.
        Mix_Chunk* chunk = Decoded(clip, std::max(pitch, kLowestPitch));
        // With every voice busy, one more effect would not be heard anyway.
        const int channel = Mix_GroupAvailable(-1);
        // An effect requested during suspension is dropped, not held back until sound resumes.
        if (!chunk || channel < 0 || m_Suspended)
            return;
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, chunk, 0);
        // A fresh Voice also clears the pause flag that the channel's previous owner may have
        // left.
        m_Voices.at(channel) = {owner};
    }

    void PlayStream(Owner owner, const AudioClipPtr& clip, float volume, bool loop) override
    {
        // The old music is freed here, while m_MusicClip still holds the bytes it reads. Replacing
        // the clip first could leave it reading freed memory.
        m_Music.reset(Mix_LoadMUS_RW(Reader(*clip), SDL_TRUE));
        m_MusicClip = clip;
        m_Stream = {owner};
        if (!m_Music)
            return Log::Caught("sound " + clip->Name(), Mix_GetError());
        Mix_VolumeMusic(MixerVolume(volume));
        // Music counts plays, with -1 for endless, whereas the 0 given to Mix_PlayChannel counts
        // repeats.
        Mix_PlayMusic(m_Music.get(), loop ? -1 : 1);
        // A stream started during suspension must be paused at once. It then begins when the
        // suspension ends.
        ApplyPauses();
    }

    void SetPaused(Owner owner, bool paused) override
    {
        for (Voice& voice : m_Voices)
            if (voice.owner == owner)
                voice.paused = paused;
        if (m_Stream.owner == owner)
            m_Stream.paused = paused;
        ApplyPauses();
    }

    void Stop(Owner owner) override
    {
        for (int channel = 0; channel < kVoices; ++channel)
            if (m_Voices.at(channel).owner == owner)
                Mix_HaltChannel(channel);
        if (m_Stream.owner == owner)
            Mix_HaltMusic();
    }

    void SetSuspended(bool suspended) override
    {
        m_Suspended = suspended;
        ApplyPauses();
    }

private:
    struct Voice {
        Owner owner = nullptr;
        bool paused = false;
    };

    // `chunk` may point into `pitched` without owning it. Members are destroyed in reverse order,
    // so the chunk goes before its samples.
    struct Effect {
        std::vector<Frame> pitched;
        Chunk chunk{nullptr, Mix_FreeChunk};
    };

    Mix_Chunk* Decoded(const AudioClipPtr& clip, float pitch)
    {
        const auto [place, isNew] = m_Effects.try_emplace({clip, pitch});
        Effect& effect = place->second;
        // A failed decode stays cached as null, so a broken clip is logged once per pitch and not
        // tried again.
        if (!isNew)
            return effect.chunk.get();
        effect.chunk.reset(Mix_LoadWAV_RW(Reader(*clip), SDL_TRUE));
        if (!effect.chunk) {
            Log::Caught("sound " + clip->Name(), Mix_GetError());
        } else if (pitch != 1) {
            effect.pitched = Resample(*effect.chunk, pitch);
            // Replacing the chunk frees the decoded original, which Resample has already copied
            // from.
            effect.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(effect.pitched.data()),
                                                 effect.pitched.size() * sizeof(Frame)));
        }
        return effect.chunk.get();
    }

    void ApplyPauses()
    {
        for (int channel = 0; channel < kVoices; ++channel)
            (m_Suspended || m_Voices.at(channel).paused ? Mix_Pause : Mix_Resume)(channel);
        (m_Suspended || m_Stream.paused ? Mix_PauseMusic : Mix_ResumeMusic)();
    }

    // The key shares ownership of the clip, so its address cannot be reused by another clip while
    // the entry exists.
    std::map<std::pair<AudioClipPtr, float>, Effect> m_Effects;
    std::array<Voice, kVoices> m_Voices;
    // Music is decoded as it plays, from the clip's own bytes.
    AudioClipPtr m_MusicClip;
    Music m_Music{nullptr, Mix_FreeMusic};
    Voice m_Stream;
    bool m_Suspended = false;
};

} // namespace

std::unique_ptr<AudioBackend> OpenMixerBackend()
{
    if (!OpenDevice()) {
        Log::Info(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    // Gives the mixer as many channels as m_Voices has entries, so a channel number is a valid
    // index there.
    Mix_AllocateChannels(kVoices);
    return std::make_unique<MixerBackend>();
}

} // namespace engine

#pragma once

#include "engine/audio/AudioSource.h"
#include "foundation/Singleton.h"
#include "foundation/Sounds.h"

#include <map>

namespace Pelcro {

// Plays the effects and the one background music, by clip name. A pause also keeps new sounds from starting.
class MusicMgr : public Singleton<MusicMgr> {
public:
    // Loads the clips and follows the player's sound setting from then on.
    void Init();

    void PlayMusicEff(std::string_view audioName, Ref<AudioSource> otherAudioSource = {}, bool loop = false,
                      float pitch = 1);
    // The music that is already on is not restarted.
    void PlayMusicBG(std::string_view audioName, bool loop = true);
    bool HasMusic() const { return defaultBGAudioSource && defaultBGAudioSource->clip; }
    void StopEffect();

    void PauseBG() { SetMusicPaused(true); }
    void ResumBG() { SetMusicPaused(false); }
    void PauseEffect() { SetEffectsPaused(true); }
    void ResumEffect() { SetEffectsPaused(false); }
    void PauseAll();
    void ResumAll();

    void Describe(Fields& fields) override;

private:
    static constexpr std::string_view soundAB_Name = "sounds";

    AudioClipPtr FindClip(std::string_view audioName) const;
    void SetMusicPaused(bool paused);
    void SetEffectsPaused(bool paused);

    Ref<AudioSource> defaultBGAudioSource;
    Ref<AudioSource> defaultEffectAudioSource;
    std::map<std::string, AudioClipPtr, std::less<>> allMusicDictionary;
    std::vector<Ref<AudioSource>> allEffectAudioSourceList;
    bool isPauseBG = false;
    bool isPauseEffect = false;
};

// Plays an effect the usual way.
void PlaySound(std::string_view audioName);

} // namespace Pelcro

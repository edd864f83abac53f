/*
 * Finds clips by name in a map that Init fills, and plays them on audio sources. Effects go out on
 * the default source or on one that the caller lends, and each source used is listed so that a
 * later pause reaches it. Music has a single source of its own. Two separate flags hold the paused
 * state of music and effects, and are checked before a sound starts. Init has to run first, as no
 * clip is found before it.
 */
#include "foundation/MusicMgr.h"

#include "data/Player.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "foundation/assets/AssetMgr.h"

#include <algorithm>

namespace Pelcro {

REGISTER_COMPONENT(MusicMgr);

void MusicMgr::Describe(Fields& fields)
{
    BIND(fields, defaultBGAudioSource, defaultEffectAudioSource);
}

void MusicMgr::Init()
{
    allEffectAudioSourceList.push_back(defaultEffectAudioSource);
    // If two clips share a name, emplace keeps the first.
    for (const AudioClipPtr& clip : AssetMgr::Instance().LoadAllAssets<AudioClip>(soundAB_Name, true))
        allMusicDictionary.emplace(clip->Name(), clip);
    // The setting drives the effects alone; the music's flag is not touched.
    Watch(Player().Setting.Sound, [this](bool on) { SetEffectsPaused(!on); });
}

void MusicMgr::PlayMusicEff(std::string_view audioName, Ref<AudioSource> otherAudioSource, bool loop, float pitch)
{
    const Ref<AudioSource> source = otherAudioSource ? otherAudioSource : defaultEffectAudioSource;
    // An effect asked for during a pause is dropped, not played later.
    if (isPauseEffect || !source)
        return;
    source->clip = FindClip(audioName);
    source->loop = loop;
    source->pitch = pitch;
    source->PlayOneShot(source->clip);
    // A lent source joins the list once, however often it plays.
    if (std::ranges::find(allEffectAudioSourceList, source) == allEffectAudioSourceList.end())
        allEffectAudioSourceList.push_back(source);
}

void MusicMgr::PlayMusicBG(std::string_view audioName, bool loop)
{
    if (isPauseBG)
        return;
    const AudioClipPtr clip = FindClip(audioName);
    if (!defaultBGAudioSource)
        return Log::Error("找不到默认播放源！");
    // With the same clip on, the loop argument has no effect either.
    if (defaultBGAudioSource->clip == clip)
        return;
    defaultBGAudioSource->loop = loop;
    defaultBGAudioSource->clip = clip;
    defaultBGAudioSource->Play();
}

// Reaches the default source only; effects on lent sources play on.
void MusicMgr::StopEffect()
{
    if (defaultEffectAudioSource)
        defaultEffectAudioSource->Stop();
}

void MusicMgr::PauseAll()
{
    PauseBG();
    PauseEffect();
}

void MusicMgr::ResumAll()
{
    ResumBG();
    ResumEffect();
}

AudioClipPtr MusicMgr::FindClip(std::string_view audioName) const
{
    if (const auto found = allMusicDictionary.find(audioName); found != allMusicDictionary.end())
        return found->second;
    Log::Error("audioName:NotFound");
    Assets::NoteMissing(soundAB_Name, audioName);
    return nullptr;
}

void MusicMgr::SetMusicPaused(bool paused)
{
    isPauseBG = paused;
    if (defaultBGAudioSource)
        defaultBGAudioSource->SetPaused(paused);
}

void MusicMgr::SetEffectsPaused(bool paused)
{
    isPauseEffect = paused;
    // An entry may be empty, since Init adds the default source even if none is bound.
    for (const Ref<AudioSource>& source : allEffectAudioSourceList)
        if (source)
            source->SetPaused(paused);
}

void PlaySound(std::string_view audioName)
{
    MusicMgr::Instance().PlayMusicEff(audioName);
}

} // namespace Pelcro

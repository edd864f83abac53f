/*
 * Replaces the audio output with a recorder and checks which clips the music manager really
 * starts. The fixture sets up the bundles, the recorder, the player's data and the two named audio
 * sources before it calls Init on the manager.
 */
#include "foundation/MusicMgr.h"

#include "data/Player.h"
#include "engine/audio/Audio.h"
#include "foundation/assets/AssetMgr.h"
#include "support/Errors.h"
#include "support/TestContent.h"

#include <gmock/gmock.h>

namespace Pelcro {
namespace {

using testing::ElementsAre;

// Not cleared between tests, while each expects only its own clips, so each needs a process of its
// own.
std::vector<std::string> played;

// Effects and streams go into the same list, in the order in which they start.
struct Recorder : AudioBackend {
    void PlayEffect(Owner, const AudioClipPtr& clip, float, float) override { played.push_back(clip->Name()); }
    void PlayStream(Owner, const AudioClipPtr& clip, float, bool) override { played.push_back(clip->Name()); }
};

struct MusicMgrTest : testing::Test {
    MusicMgrTest()
    {
        content.AddSharedBundles();
        content.AddBundle("sounds", {{"click.ogg", ""}, {"meadow.ogg", ""}, {"desert.ogg", ""}});
        Audio::Use(std::make_unique<Recorder>());
        AssetMgr::Instance().Init(AssetLoadMode::AssetBundleMode);
        PlayerDataMgr::PlayerData = std::make_unique<PlayerData>();
        Player().Setting.Sound = false;
        Instantiate(Template(R"(<MusicMgr>
            <AudioSource name="defaultBGAudioSource"/><AudioSource name="defaultEffectAudioSource"/>
        </MusicMgr>)",
                             "Music"));
        MusicMgr::Instance().Init();
    }

    TestContent content;
};

TEST_F(MusicMgrTest, EffectsFollowTheSoundSetting)
{
    // Sound is still off from the fixture, so only the second click may be recorded.
    PlaySound("click");
    Player().Setting.Sound = true;
    PlaySound("click");
    ExpectLoggedErrors(1);
    PlaySound("unknown");
    EXPECT_THAT(played, ElementsAre("click"));
}

TEST_F(MusicMgrTest, MusicNeitherRestartsNorChangesWhilePaused)
{
    MusicMgr& music = MusicMgr::Instance();
    music.PlayMusicBG("meadow");
    music.PlayMusicBG("meadow");
    music.PauseBG();
    // Asked for during the pause, desert is dropped and not kept for later: it starts only when
    // asked for again after the resume, which does not start meadow anew either.
    music.PlayMusicBG("desert");
    EXPECT_THAT(played, ElementsAre("meadow"));
    music.ResumBG();
    music.PlayMusicBG("desert");
    EXPECT_THAT(played, ElementsAre("meadow", "desert"));
}

} // namespace
} // namespace Pelcro

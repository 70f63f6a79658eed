// The package's audio player on the silent device: one shared player, the music track, effects, switches.
#include "Runtime/Services/AudioPlayer.h"

#include "Engine2D/Headless/Headless.h"
#include "support/ScopedSilentAudio.h"

#include <gtest/gtest.h>

namespace {

using Ovra::AudioPlayer;
using TestSupport::SquareClip;

// Members are built in order and destroyed in reverse, so the silent device is in place before the
// engine starts and outlives it. Each test gets a fresh engine.
class AudioPlayerTest : public ::testing::Test {
protected:
    // The one voice still running, which must be the music.
    Engine2D::SilentAudioDevice::VoiceState Music() const {
        const auto playing = audio->Playing();
        // Not fatal, so the empty case is handled below: the caller then compares against a
        // default state and no front element is read from an empty list.
        EXPECT_EQ(playing.size(), 1U);
        return playing.empty() ? Engine2D::SilentAudioDevice::VoiceState{} : playing.front();
    }

    TestSupport::ScopedSilentAudio audio;
    Engine2D::Headless headless;
    std::shared_ptr<const Engine2D::AudioClip> menu = SquareClip("menu", 10.0);
    std::shared_ptr<const Engine2D::AudioClip> table = SquareClip("table", 10.0);
    std::shared_ptr<const Engine2D::AudioClip> click = SquareClip("click", 0.1);
};

TEST_F(AudioPlayerTest, OnePlayerOnAnObjectThatOutlivesSceneLoads) {
    // The scene's builder adds nothing, so an object found after the load was not put there by the
    // new scene.
    headless.GetEngine().GetSceneManager().RegisterScene("Other", [](auto&) {});
    AudioPlayer* player = AudioPlayer::Instance();
    EXPECT_EQ(AudioPlayer::Instance(), player);
    EXPECT_EQ(player->GetGameObject()->Name(), "AudioPlayer");
    headless.GetEngine().GetSceneManager().LoadScene("Other");
    // The load is only asked for above; the frame lets it take place before the lookup.
    headless.Step();
    EXPECT_EQ(headless.GetEngine().GetSceneGraph().Find("AudioPlayer"), player->GetGameObject());
    EXPECT_EQ(AudioPlayer::Instance(), player);
}

TEST_F(AudioPlayerTest, MusicStartsMutedAndTheSwitchMutesWithoutRestarting) {
    AudioPlayer* player = AudioPlayer::Instance();
    // A track played while music is off still starts a voice, at volume zero. Switching music on
    // later therefore only raises the volume, from 0 to 1, and needs no new play.
    player->PlayMusic(menu);
    EXPECT_EQ(Music().clip, "menu");
    EXPECT_TRUE(Music().settings.loop);
    EXPECT_EQ(Music().settings.volume, 0.0f) << "music is off until switched on";

    player->SetMusicEnabled(true);
    EXPECT_EQ(Music().settings.volume, 1.0f);
    player->SetMusicEnabled(false);
    EXPECT_EQ(Music().settings.volume, 0.0f);
    // Played() is the history of starts, whereas Playing() lists the voices still running. One
    // start after both switches shows that the voice was never replaced.
    EXPECT_EQ(audio->Played().size(), 1U) << "muting and unmuting keep the one play";
}

TEST_F(AudioPlayerTest, TheSameTrackKeepsPlayingAndAnotherReplacesIt) {
    AudioPlayer* player = AudioPlayer::Instance();
    player->SetMusicEnabled(true);
    player->PlayMusic(menu);
    headless.RunFor(2.0);
    // Asking for the clip that is already playing is a no-op, so a caller may request its track
    // repeatedly without a restart.
    player->PlayMusic(menu);
    EXPECT_EQ(audio->Played().size(), 1U) << "not restarted";

    player->PlayMusic(table);
    // Music() also checks that a single voice runs, so the old track has stopped by now.
    EXPECT_EQ(Music().clip, "table");
    EXPECT_EQ(audio->Played().size(), 2U);
    // A null clip stops the music.
    player->PlayMusic(nullptr);
    EXPECT_TRUE(audio->Playing().empty());
}

TEST_F(AudioPlayerTest, EffectsPlayOnlyWhileSoundIsOnAtTheVolumeGiven) {
    AudioPlayer* player = AudioPlayer::Instance();
    for (const auto& [enabled, plays] : std::vector<std::pair<bool, bool>>{{false, false}, {true, true}}) {
        // Each case counts its own plays only; without this, the count would include earlier ones.
        audio->ClearHistory();
        player->SetSoundEnabled(enabled);
        player->PlaySound(click, 0.5f);
        // Fatal, because the checks below read the front of the history.
        ASSERT_EQ(audio->Played().size(), plays ? 1U : 0U) << enabled;
        if (plays) {
            EXPECT_EQ(audio->Played().front().clip, "click");
            // The volume given to PlaySound reaches the voice as it is, and an effect does not
            // loop as music does.
            EXPECT_FLOAT_EQ(audio->Played().front().settings.volume, 0.5f);
            EXPECT_FALSE(audio->Played().front().settings.loop);
        }
    }
}

TEST_F(AudioPlayerTest, VolumesAreKeptUnlessOnlyRoundingDiffersAndAreNotApplied) {
    AudioPlayer* player = AudioPlayer::Instance();
    EXPECT_EQ(player->MusicVolume(), 0.0f);
    player->SetMusicVolume(0.5f);
    player->SetMusicVolume(0.5f + 1e-8f);
    EXPECT_EQ(player->MusicVolume(), 0.5f);
    player->SetSoundVolume(0.25f);
    player->SetSoundVolume(0.3f);
    EXPECT_EQ(player->SoundVolume(), 0.3f);

    player->SetMusicEnabled(true);
    player->PlayMusic(menu);
    // The stored music volume is still 0.5 here, yet the voice runs at 1: the switch alone decides
    // between 0 and 1.
    EXPECT_EQ(Music().settings.volume, 1.0f) << "the stored volume does not reach the source";
}

TEST_F(AudioPlayerTest, ADestroyedPlayerIsReplacedByANewOne) {
    Engine2D::GameObject::Destroy(AudioPlayer::Instance()->GetGameObject());
    // The destroyed object is looked up only after a frame has run, which completes its removal.
    headless.Step();
    EXPECT_EQ(headless.GetEngine().GetSceneGraph().Find("AudioPlayer"), nullptr);
    // Instance() notices that its former player is gone and builds another under the same object
    // name, so callers should fetch the player anew and not keep the pointer across a destroy.
    AudioPlayer* fresh = AudioPlayer::Instance();
    EXPECT_FALSE(fresh->IsMusicEnabled()) << "a new player starts with its switches off";
    EXPECT_EQ(headless.GetEngine().GetSceneGraph().Find("AudioPlayer"), fresh->GetGameObject());
}

} // namespace

// The sound manager through the silent device: which clip each call plays, the stored on/off settings,
// muted music that keeps running, and the single instance kept through scene loads.
#include "UI/SoundManager.h"

#include "Data/Prefs.h"
#include "Engine2D/Headless/Headless.h"
#include "support/ScopedMemoryStore.h"
#include "support/ScopedSilentAudio.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::SquareClip;

// Every test gets a manager whose clips have distinct names, so a record from the silent device
// tells which clip a call has chosen.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Built in SetUp with nothing stored yet, so tests that write settings afterwards call
        // UpdateVolume to apply them.
        manager = NewManager();
        manager->click = SquareClip("click", 0.2);
        manager->luckyDominoClip = SquareClip("lucky", 0.2);
        manager->endRoundClip = SquareClip("end_round", 0.2);
        manager->resultClip = SquareClip("result", 0.2);
        manager->sumAllFives = SquareClip("sum_all_fives", 0.2);
        manager->shuffleSound = SquareClip("shuffle", 0.2);
        manager->dominoOnTable = SquareClip("domino_on_table", 0.2);
        manager->getDomino = SquareClip("get_domino", 0.2);
        manager->background = SquareClip("music", 0.5);
    }

    // Also used to make a second manager while the first is alive. That one is meant to remove
    // itself, so its pointer should not be kept across frames.
    SoundManager* NewManager() {
        return headless.GetEngine()
            .GetSceneGraph()
            .CreateObject("SoundManager")
            ->AddComponent<SoundManager>();
    }
    // Needs at least one start, since back() on an empty list is undefined.
    const Engine2D::SilentAudioDevice::PlayRecord& LastPlay() const { return audio->Played().back(); }
    // Follows the first voice that was started with the music clip. An empty result means either
    // that it never started or that the device no longer has a state for it.
    std::optional<Engine2D::SilentAudioDevice::VoiceState> Music() const {
        for (const auto& record : audio->Played()) {
            if (record.clip == "music") {
                return audio->State(record.voice);
            }
        }
        return std::nullopt;
    }

    ScopedMemoryStore store;
    TestSupport::ScopedSilentAudio audio;
    // Declared after the store and the audio device, so the engine is built after them and
    // destroyed before them, and the manager never outlives what it uses.
    Engine2D::Headless headless;
    SoundManager* manager = nullptr;
};

struct EffectCase {
    const char* clip;
    // A plain function pointer is enough because the lambdas in the table capture nothing. The
    // manager is passed in, as it does not exist yet when the table is built.
    void (*play)(SoundManager&);
};

class SoundManagerEffectTest : public SoundManagerTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(SoundManagerEffectTest, PlaysItsClipOnTheEffectsPlayer) {
    GetParam().play(*manager);
    // Exactly one start, so a call that also played some other sound would fail here.
    ASSERT_EQ(audio->Played().size(), 1u);
    EXPECT_EQ(LastPlay().clip, GetParam().clip);
    EXPECT_FALSE(LastPlay().settings.loop);
    EXPECT_TRUE(manager->efxSource->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Calls, SoundManagerEffectTest,
    ::testing::Values(EffectCase{"click", [](SoundManager& m) { m.PlaySoundClick(); }},
                      EffectCase{"shuffle", [](SoundManager& m) { m.PlayMusicShuffleDomino(); }},
                      EffectCase{"domino_on_table", [](SoundManager& m) { m.PlaySoundDominoOnTable(); }},
                      EffectCase{"get_domino", [](SoundManager& m) { m.PlaySoundGetDomino(); }},
                      EffectCase{"lucky", [](SoundManager& m) { m.PlayLuckyDomino(); }},
                      EffectCase{"end_round", [](SoundManager& m) { m.PlayEndRoundDialog(); }},
                      EffectCase{"result", [](SoundManager& m) { m.PlayResultDialog(); }},
                      EffectCase{"sum_all_fives", [](SoundManager& m) { m.PlaySumAllFives(); }}),
    [](const auto& info) { return std::string(info.param.clip); });

// All effects share one player, so a new one ends the one before it. The first voice must have
// stopped and only the new clip may be playing.
TEST_F(SoundManagerTest, PlaySingleCutsOffAPlayingEffect) {
    manager->PlaySoundDominoOnTable();
    const auto first = LastPlay().voice;
    manager->PlaySingle(SquareClip("other", 0.2));
    EXPECT_FALSE(audio->IsPlaying(first));
    ASSERT_EQ(audio->Playing().size(), 1u);
    EXPECT_EQ(audio->Playing()[0].clip, "other");
}

struct VolumeCase {
    // An empty value leaves the key unwritten, which tests the default for a player who has never
    // touched the switch.
    std::optional<std::int32_t> sound;
    std::optional<std::int32_t> music;
    float efxVolume;
    float musicVolume;
};

class SoundManagerVolumeTest : public SoundManagerTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(SoundManagerVolumeTest, VolumesFollowTheStoredSettings) {
    const VolumeCase& c = GetParam();
    if (c.sound) {
        store->SetInt(Prefs::sound, *c.sound);
    }
    if (c.music) {
        store->SetInt(Prefs::music, *c.music);
    }
    // The manager already exists when the settings are written, so it has to be told to read them
    // again before anything plays.
    manager->UpdateVolume();
    manager->PlayBackground();
    manager->PlaySoundClick();

    // A muted effect is started at volume 0 instead of being skipped, so the click must be the
    // last start in every row.
    EXPECT_EQ(LastPlay().clip, "click") << "a silent effect is still started";
    EXPECT_FLOAT_EQ(LastPlay().settings.volume, c.efxVolume);
    ASSERT_TRUE(Music().has_value());
    EXPECT_FLOAT_EQ(Music()->settings.volume, c.musicVolume);
    EXPECT_TRUE(Music()->settings.loop);
}

// The rows cover unset keys, which count as on, then each on/off pair, to show that the two
// settings do not affect each other. In the last row neither 2 nor -1 counts as on.
INSTANTIATE_TEST_SUITE_P(Settings, SoundManagerVolumeTest,
                         ::testing::Values(VolumeCase{std::nullopt, std::nullopt, 1.0f, 1.0f},
                                           VolumeCase{1, 1, 1.0f, 1.0f}, VolumeCase{0, 1, 0.0f, 1.0f},
                                           VolumeCase{1, 0, 1.0f, 0.0f}, VolumeCase{0, 0, 0.0f, 0.0f},
                                           // Only 1 means on.
                                           VolumeCase{2, -1, 0.0f, 0.0f}));

// A run that opens the table without the menu (the quick start) must still honour the stored settings.
TEST(SoundManagerStart, ANewManagerTakesTheStoredVolumesBeforeItsFirstSound) {
    ScopedMemoryStore store;
    TestSupport::ScopedSilentAudio audio;
    Engine2D::Headless headless;
    store->SetInt(Prefs::sound, 0);
    store->SetInt(Prefs::music, 0);
    auto* manager =
        headless.GetEngine().GetSceneGraph().CreateObject("SoundManager")->AddComponent<SoundManager>();
    // Setting either clip also plays it, which gives the two starts counted below without any
    // separate play call.
    manager->SetBackgroundClip(SquareClip("music", 0.5));
    manager->SetClickClip(SquareClip("click", 0.2));
    ASSERT_EQ(audio->Played().size(), 2U);
    for (const auto& played : audio->Played()) {
        EXPECT_FLOAT_EQ(played.settings.volume, 0.0f) << played.clip;
    }
}

// Both clicks are started, and only the volume they start with differs. UpdateVolume is what
// carries the stored change to the player.
TEST_F(SoundManagerTest, SoundBackOnMakesTheNextEffectAudible) {
    store->SetInt(Prefs::sound, 0);
    manager->UpdateVolume();
    manager->PlaySoundClick();
    EXPECT_FLOAT_EQ(LastPlay().settings.volume, 0.0f);
    store->SetInt(Prefs::sound, 1);
    manager->UpdateVolume();
    manager->PlaySoundClick();
    EXPECT_FLOAT_EQ(LastPlay().settings.volume, 1.0f);
}

TEST_F(SoundManagerTest, MutedMusicKeepsRunningAndComesBackWithoutRestart) {
    store->SetInt(Prefs::music, 0);
    manager->UpdateVolume();
    manager->SetBackgroundClip(SquareClip("music", 0.5));
    ASSERT_TRUE(Music().has_value());
    EXPECT_FLOAT_EQ(Music()->settings.volume, 0.0f);

    // Time passes while the music is muted, so the voice must survive it for the checks after the
    // switch to find it.
    headless.RunFor(2.0);
    store->SetInt(Prefs::music, 1);
    manager->UpdateVolume();
    ASSERT_TRUE(Music().has_value()) << "the loop ran on while muted";
    EXPECT_FLOAT_EQ(Music()->settings.volume, 1.0f);

    // Despite its name, this silences the music and does not end the voice: the state is still
    // there, at volume 0.
    manager->StopBackground();
    ASSERT_TRUE(Music().has_value());
    EXPECT_FLOAT_EQ(Music()->settings.volume, 0.0f);
    // One start covers the muted beginning, the switch to on and the stop, so each of them only
    // changed the volume.
    EXPECT_EQ(audio->Played().size(), 1u) << "the music was never restarted";
}

TEST_F(SoundManagerTest, SettingTheClickClipPlaysIt) {
    manager->SetClickClip(SquareClip("new_click", 0.1));
    EXPECT_EQ(manager->ClickClip()->Name(), "new_click");
    EXPECT_EQ(LastPlay().clip, "new_click");
}

TEST_F(SoundManagerTest, OneInstanceSurvivesSceneLoadsAndALaterOneRemovesItself) {
    auto& engine = headless.GetEngine();
    // The scene makes its own manager, as a real menu would, so loading it brings a second one in
    // beside the fixture's.
    engine.GetSceneManager().RegisterScene("MenuScene", [](Engine2D::SceneGraph& graph) {
        graph.CreateObject("SoundManager")->AddComponent<SoundManager>();
    });
    ASSERT_EQ(SoundManager::instance, manager);
    manager->PlayBackground();

    engine.GetSceneManager().LoadScene("MenuScene");
    // Two frames are given for the load to take effect and for the extra manager to be removed.
    headless.Step();
    headless.Step();

    // The first manager must win. If the newer one took over, the music started before the load
    // would belong to a manager that is gone.
    EXPECT_EQ(SoundManager::instance, manager);
    EXPECT_EQ(engine.GetSceneGraph().FindObjectsOfType<SoundManager>().size(), 1u);
    // One source for effects and one for music. More than two would mean that the removed manager
    // had left its own sources behind.
    EXPECT_EQ(engine.GetSceneGraph().FindObjectsOfType<Engine2D::AudioSource>().size(), 2u);
    EXPECT_TRUE(Music().has_value()) << "the music plays on through the load";
}

TEST_F(SoundManagerTest, DefaultClipsComeFromTheGeneratedSounds) {
    manager->LoadDefaultClips();
    // The loop goes over the addresses of the members, so it reads what LoadDefaultClips stored
    // and not the clips assigned in SetUp. Those are not null either, so it is the name check
    // below that shows a replacement.
    for (const auto* clip : {&manager->click, &manager->luckyDominoClip, &manager->endRoundClip,
                             &manager->resultClip, &manager->sumAllFives, &manager->shuffleSound,
                             &manager->dominoOnTable, &manager->getDomino, &manager->background}) {
        EXPECT_NE(*clip, nullptr);
    }
    EXPECT_EQ(manager->BackgroundClip()->Name(), "Sound/MusicBG2");
}

TEST_F(SoundManagerTest, WithoutClipsEveryCallIsSilentAndSafe) {
    SoundManager* bare = NewManager(); // removes itself; its calls must still be harmless
    for (SoundManager* target : {manager, bare}) {
        // Only these two clips are used by the calls below. Clearing them on both managers covers
        // the one in charge and the extra one, which shares the scene but is not the instance.
        target->click = nullptr;
        target->background = nullptr;
        target->PlaySoundClick();
        target->PlayBackground();
        target->StopBackground();
        target->UpdateVolume();
    }
    // With no clip there must be no start at all, unlike a muted sound, which still starts at
    // volume 0.
    EXPECT_TRUE(audio->Played().empty());
}

} // namespace

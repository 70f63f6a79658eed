// Sources through the silent device: what starts, at which volume, when it ends and what stops it.
#include "Engine2D/AudioSource.h"

#include "Engine2D/Headless/Headless.h"
#include "support/ScopedSilentAudio.h"

#include <gtest/gtest.h>

namespace {

using Engine2D::AudioSource;
using TestSupport::SquareClip;

// Plays sources in a headless scene through a silent device and reads the results back from that
// device. A test takes a source from NewSource, starts it, moves time on with RunFor or Step, and
// then asks the source or the device what is heard. Played lists what was ever started and Playing
// what is still running, which is how a restart is told from a change to a running voice.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSource* NewSource() {
        return headless.GetEngine().GetSceneGraph().CreateObject("Speaker")->AddComponent<AudioSource>();
    }

    // Declared before the scene so that it exists first and is destroyed last; sources that go
    // away with the scene still find their device.
    TestSupport::ScopedSilentAudio audio;
    Engine2D::Headless headless;
    std::shared_ptr<const Engine2D::AudioClip> halfSecond = SquareClip("half", 0.5);
};

TEST_F(AudioSourceTest, PlaysItsClipWithItsSettingsUntilTheClipEnds) {
    AudioSource* source = NewSource();
    source->SetClip(halfSecond);
    source->SetVolume(0.25f);
    source->Play();

    ASSERT_EQ(audio->Played().size(), 1u);
    EXPECT_EQ(audio->Played()[0].clip, "half");
    EXPECT_FLOAT_EQ(audio->Played()[0].settings.volume, 0.25f);
    EXPECT_FALSE(audio->Played()[0].settings.loop);
    // The checks fall at 0.45 and 0.55 seconds, on either side of the clip's end at 0.5, which
    // leaves room for the length of a frame.
    headless.RunFor(0.45);
    EXPECT_TRUE(source->IsPlaying());
    headless.RunFor(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

struct TimingCase {
    const char* label;
    float pitch;
    bool loop;
    double playingAfter; // still heard at this time
    double silentAfter;  // no longer heard (negative: never ends)
};

class AudioSourceTimingTest : public AudioSourceTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(AudioSourceTimingTest, PitchAndLoopDecideWhenItEnds) {
    const TimingCase& c = GetParam();
    AudioSource* source = NewSource();
    source->SetClip(halfSecond);
    source->SetPitch(c.pitch);
    source->SetLoop(c.loop);
    source->Play();
    headless.RunFor(c.playingAfter);
    EXPECT_TRUE(source->IsPlaying());
    // Time already run is subtracted: for 0.2 and 0.3 this runs 0.1 more. A loop gets 30 further
    // seconds, sixty rounds of the clip.
    headless.RunFor(c.silentAfter > 0 ? c.silentAfter - c.playingAfter : 30.0);
    EXPECT_EQ(source->IsPlaying(), c.silentAfter < 0);
}

// The half-second clip lasts 0.25 seconds at double speed and 1.0 at half speed. A pitch of 100
// would end it after 0.005 if taken as given; still being heard at 0.1 and silent by 0.15 puts the
// pitch used between about 3.3 and 5.
INSTANTIATE_TEST_SUITE_P(Plays, AudioSourceTimingTest,
                         ::testing::Values(TimingCase{"double_speed", 2.0f, false, 0.2, 0.3},
                                           TimingCase{"half_speed", 0.5f, false, 0.95, 1.05},
                                           TimingCase{"pitch_beyond_range_is_capped", 100.0f, false, 0.1,
                                                      0.15},
                                           TimingCase{"loop", 1.0f, true, 0.6, -1.0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AudioSourceTest, PlayAgainRestartsButOneShotsOverlap) {
    AudioSource* source = NewSource();
    source->SetClip(halfSecond);
    source->Play();
    // The voice is noted straight after each start, while the last entry is still the one just
    // made.
    const auto first = audio->Played().back().voice;
    source->PlayOneShot(SquareClip("blip", 0.5), 0.5f);
    const auto shot = audio->Played().back().voice;
    source->Play();

    EXPECT_FALSE(audio->IsPlaying(first));
    EXPECT_TRUE(audio->IsPlaying(shot));
    EXPECT_TRUE(source->IsPlaying());
    // The two are the one-shot and the restarted clip; the voice of the first Play is gone.
    EXPECT_EQ(audio->Playing().size(), 2u);
}

TEST_F(AudioSourceTest, VolumeChangeReachesRunningVoicesWithoutRestart) {
    AudioSource* source = NewSource();
    source->SetClip(halfSecond);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(SquareClip("blip", 5.0), 0.5f);
    // Passing through zero matters: a source that scaled the running volumes in proportion could
    // not get back from it, and one that stopped silent voices would have nothing left to raise.
    source->SetVolume(0.0f);
    source->SetVolume(0.8f);

    EXPECT_EQ(audio->Played().size(), 2u);
    const auto playing = audio->Playing();
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_FLOAT_EQ(playing[0].settings.volume, 0.8f);
    // The one-shot keeps its own factor: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(playing[1].settings.volume, 0.4f);
}

TEST_F(AudioSourceTest, OutOfRangeVolumesAreClamped) {
    AudioSource* source = NewSource();
    // NaN compares false with both limits, so an ordinary clamp would hand it on; it has to end up
    // as zero.
    for (const auto& [given, kept] : {std::pair{-1.0f, 0.0f}, {2.0f, 1.0f}, {std::nanf(""), 0.0f}}) {
        source->SetVolume(given);
        EXPECT_FLOAT_EQ(source->Volume(), kept) << given;
    }
}

TEST_F(AudioSourceTest, DisablingOrDestroyingSilencesEverything) {
    AudioSource* disabled = NewSource();
    AudioSource* destroyed = NewSource();
    for (AudioSource* source : {disabled, destroyed}) {
        source->SetClip(halfSecond);
        source->SetLoop(true);
        source->Play();
        source->PlayOneShot(SquareClip("blip", 5.0));
    }
    // Two sources with a looping clip and a one-shot each. The loop and the five-second blip
    // cannot run out during the test, so only the calls below can silence them.
    ASSERT_EQ(audio->Playing().size(), 4u);

    disabled->GetGameObject()->SetActive(false);
    EXPECT_EQ(audio->Playing().size(), 2u);
    disabled->Play();
    EXPECT_EQ(audio->Playing().size(), 2u) << "an inactive source stays silent";

    headless.GetEngine().GetSceneGraph().Destroy(destroyed->GetGameObject());
    // The check waits for one step, so the test does not require Destroy to take effect at once.
    headless.Step();
    EXPECT_TRUE(audio->Playing().empty());
}

TEST_F(AudioSourceTest, VoicesStopOnTheDeviceThatStartedThem) {
    AudioSource* source = NewSource();
    source->SetClip(halfSecond);
    source->SetLoop(true);
    source->Play();
    const auto voice = audio->Played().back().voice;
    {
        // Stop is called while a second device is in place, yet it must reach the voice on the
        // first, where it was started.
        TestSupport::ScopedSilentAudio other;
        source->Stop();
        EXPECT_TRUE(other->Played().empty());
    }
    EXPECT_FALSE(audio->IsPlaying(voice));
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    AudioSource* source = NewSource();
    source->Play();
    // A null clip is accepted and ignored, just as Play is when no clip has been set.
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(audio->Played().empty());
    EXPECT_FALSE(source->IsPlaying());
}

} // namespace

// Scene changes through the fade: its two phases and the load at full cover, the fader kept across the
// load and gone once clear, and the loading scene's interstitial before the stored scene.
#include "Data/ServiceLocator.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/Image.h"
#include "UI/Fader.h"
#include "UI/TransitionUtils.h"
#include "support/ShellHost.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::ShellHost;

// Registers two scenes that hold nothing but a "Content" object, then loads "First" and runs one
// frame, so each test asks for its scene change from a scene that is already running.
class TransitionTest : public testing::Test {
protected:
    TransitionTest() {
        auto& scenes = host.Engine().GetSceneManager();
        for (const char* name : {"First", "Second"}) {
            scenes.RegisterScene(name, [](Engine2D::SceneGraph& graph) { graph.CreateObject("Content"); });
        }
        host.Load("First");
        host.headless.Step();
    }
    // Searches the current scene graph on each call and gives null once no fader is left. A
    // pointer from an earlier call may be stale after a frame, so look it up again rather than
    // keep it.
    Fader* CurrentFader() { return host.Engine().GetSceneGraph().FindObjectOfType<Fader>(); }

    ShellHost host;
};

// What one fade did: an opacity for each frame in which the fader was still there, and two moments
// in unscaled seconds from the start of Follow. A moment left at -1 means the event was never
// seen, which the tests' range checks then reject.
struct Phase {
    std::vector<float> alphas;
    double loadedAt = -1.0;
    double goneAt = -1.0;
};

// Follows one fade frame by frame until its fader is gone.
Phase Follow(ShellHost& host, Fader*& fader) {
    Phase phase;
    const double start = host.Engine().GetTime().UnscaledTime();
    // The cap of 600 frames ends the loop when a fader never goes away; goneAt then stays at -1.
    // The fader is taken by reference, so the caller's pointer is null after a fade that finished.
    for (int frame = 0; frame < 600 && fader != nullptr; ++frame) {
        // A step may destroy the fader, so the pointer is looked up again before its alpha is
        // read.
        host.headless.Step();
        fader = host.Engine().GetSceneGraph().FindObjectOfType<Fader>();
        if (fader == nullptr) {
            phase.goneAt = host.Engine().GetTime().UnscaledTime() - start;
            break;
        }
        phase.alphas.push_back(fader->alpha);
        // The test for a negative loadedAt keeps the first frame in "Second" only. The alpha
        // compared below was read in that same frame, so it is the cover at the moment of the
        // change.
        if (phase.loadedAt < 0.0 && host.In("Second")) {
            phase.loadedAt = host.Engine().GetTime().UnscaledTime() - start;
            EXPECT_GE(phase.alphas.back(), 1.0F) << "the scene changes under full cover";
        }
    }
    return phase;
}

TEST_F(TransitionTest, TheFadeCoversLoadsAtFullCoverSurvivesTheLoadAndClears) {
    TransitionUtils::openScene("Second");
    Fader* fader = CurrentFader();
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(fader->GetGameObject()->Name(), "Fader");
    EXPECT_EQ(fader->sceneToLoad, "Second");
    EXPECT_FLOAT_EQ(fader->fadeDamp, TransitionUtils::TRANSITION_SPEED_FAST);
    const Phase phase = Follow(host, fader);

    ASSERT_GT(phase.loadedAt, 0.0);
    ASSERT_GT(phase.goneAt, phase.loadedAt);
    EXPECT_TRUE(host.In("Second"));
    // max_element returns the first of equal maxima, so in 0.4, 1, 1, 0.6 the peak is the first 1.
    // The falling half then begins with 1, 1, which still counts as sorted because equal
    // neighbours are allowed.
    const auto peak = std::max_element(phase.alphas.begin(), phase.alphas.end());
    EXPECT_TRUE(std::is_sorted(phase.alphas.begin(), peak)) << "darkens while fading out";
    EXPECT_TRUE(std::is_sorted(peak, phase.alphas.end(), std::greater<>())) << "clears while fading in";
    // Both halves take about the same time at the fast speed: a little over half a second each.
    EXPECT_NEAR(phase.loadedAt, 0.6, 0.1);
    EXPECT_NEAR(phase.goneAt - phase.loadedAt, 0.6, 0.1);
}

TEST_F(TransitionTest, TheNormalSpeedTakesTwiceAsLong) {
    TransitionUtils::openScene("Second", false, false, TransitionUtils::TRANSITION_SPEED_NORMAL);
    Fader* fader = CurrentFader();
    const Phase phase = Follow(host, fader);
    EXPECT_NEAR(phase.loadedAt, 1.2, 0.1);
    // Measured from the start, so it spans both halves: 1.2 seconds to cover and 1.2 to clear,
    // with the tolerance doubled as well.
    EXPECT_NEAR(phase.goneAt, 2.4, 0.2);
}

TEST_F(TransitionTest, TheCurtainIsTheFadeColourAtTheFadersOpacity) {
    TransitionUtils::openScene("Second");
    // Covering takes about 0.6 seconds at the default speed, so 0.3 stops midway, where the alpha
    // must lie strictly between 0 and 1.
    host.headless.RunFor(0.3);
    Fader* fader = CurrentFader();
    const auto* curtain = fader->GetGameObject()->GetComponentInChildren<Engine2D::Image>();
    ASSERT_NE(curtain, nullptr);
    const Engine2D::Color color = curtain->color();
    EXPECT_FLOAT_EQ(color.r, 0.3F);
    EXPECT_FLOAT_EQ(color.g, 0.69F);
    EXPECT_FLOAT_EQ(color.b, 0.0F);
    EXPECT_GT(color.a, 0.0F);
    EXPECT_LT(color.a, 1.0F);
    EXPECT_GT(fader->GetGameObject()->GetComponent<Engine2D::Canvas>()->sortingOrder(), 0)
        << "over the scene";
}

TEST_F(TransitionTest, AFadeAskedForOverAPausedGameStillHappens) {
    // With the time scale at zero, scaled time stands still; the fade can only finish if it
    // advances on unscaled time.
    host.Engine().GetTime().SetTimeScale(0.0F);
    TransitionUtils::openScene("Second");
    EXPECT_TRUE(host.RunUntilIn("Second", 2.0));
    host.Engine().GetTime().SetTimeScale(1.0F);
}

// Through the loading scene the interstitial comes first, and the stored scene only once it is over.
TEST_F(TransitionTest, TheLoadingSceneShowsTheInterstitialFirstWhenAskedTo) {
    Dominoes::ServiceLocator::AddService<Dominoes::IMultiAdsManager>(host.features->ads);
    // The round without an ad runs second, so it also shows that nothing from the first round
    // still asks for one.
    for (const bool interstitial : {true, false}) {
        host.Load("First");
        host.headless.Step();
        // The counter runs on across both rounds, so each compares with its own starting value
        // rather than with zero.
        const int shown = host.features->ads->interstitials;
        TransitionUtils::openScene("Second", true, interstitial);
        EXPECT_EQ(TransitionUtils::sceneName, "Second");
        ASSERT_TRUE(host.RunUntilIn(Configs::SCENE_LOADING, 2.0));
        // Long enough for the loading scene to have moved on by itself, so still being there in
        // the ad round means that it waits for the answer.
        host.headless.RunFor(1.5);
        if (interstitial) {
            EXPECT_EQ(host.features->ads->interstitials, shown + 1);
            EXPECT_TRUE(host.In(Configs::SCENE_LOADING)) << "waiting for the ad";
            // The test plays the ad service here: calling the stored callback is what ends the ad
            // and lets the loading scene go on.
            host.features->ads->pendingInterstitial(Ovra::AdResult::Completed);
            EXPECT_FALSE(TransitionUtils::isInterstitialAds);
        } else {
            EXPECT_EQ(host.features->ads->interstitials, shown) << "no ad was asked for";
        }
        EXPECT_TRUE(host.RunUntilIn("Second", 2.0));
    }
}

// An ad that fails or is not there still leads on: the ads front answers every attempt.
TEST_F(TransitionTest, AnInterstitialThatFailsStillLeadsToTheStoredScene) {
    Dominoes::ServiceLocator::AddService<Dominoes::IMultiAdsManager>(host.features->ads);
    TransitionUtils::openScene("Second", true, true);
    ASSERT_TRUE(host.RunUntilIn(Configs::SCENE_LOADING, 2.0));
    // Gives the loading scene a frame to ask for its ad, since the callback called next exists
    // only after that request.
    host.headless.Step();
    host.features->ads->pendingInterstitial(Ovra::AdResult::NotLoaded);
    EXPECT_TRUE(host.RunUntilIn("Second", 2.0));
}

} // namespace

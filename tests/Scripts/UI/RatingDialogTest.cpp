// The rating request: when the menu asks (launches 2 to 5 of a version, once a run, until rated), and
// where each answer leads: five stars to the store page, fewer or none to a feedback mail, then thanks.
#include "Data/Prefs.h"
#include "Engine2D/Device.h"
#include "Engine2D/RecordingLinkOpener.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/InputField.h"
#include "UI/Dialog/RatingDialogV2.h"
#include "UI/MultilingualText.h"
#include "support/ShellHost.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::ShellHost;

// The host comes with the stored values of a player who is past the first launch of this version,
// so the rating request is the dialog the menu can open.
class RatingTest : public testing::Test {
protected:
    RatingTest() {
        Engine2D::LinkOpener::SetCurrent(links);
        // The stored version equals the running one, so the launch counts on within the same
        // version, and the gift marked as taken does not open in front of the rating.
        host.store->SetString(Prefs::key_version, Engine2D::Device::AppVersion());
        host.store->SetInt(Prefs::welcom_gift, 1);
    }
    // The opener is shared beyond the fixture, so the recorder is removed even when a test stops
    // early.
    ~RatingTest() override { Engine2D::LinkOpener::SetCurrent(nullptr); }

    // Null when no rating dialog is in the scene, which the tests use as the sign that the menu
    // did not ask.
    RatingDialogV2* Rating() { return host.Engine().GetSceneGraph().FindObjectOfType<RatingDialogV2>(); }
    // The menu after a launch that asks for a rating, and the dialog once it has started.
    RatingDialogV2* Asked() {
        // One launch before makes this the second, the first on which the menu asks. The launch is
        // checked with EXPECT because ASSERT cannot be used in a function that returns a value, so
        // callers check the pointer themselves.
        host.store->SetInt(Prefs::rating_count, 1);
        EXPECT_TRUE(host.Launch());
        host.headless.RunFor(0.2);
        return Rating();
    }
    void TapObject(Engine2D::GameObject& object) {
        host.headless.Tap(Engine2D::RectTransform::Of(object).ScreenRect().Center());
        host.headless.Step();
    }

    ShellHost host;
    std::shared_ptr<Engine2D::RecordingLinkOpener> links = std::make_shared<Engine2D::RecordingLinkOpener>();
};

struct AskCase {
    // The count stored before the launch under test, so 1 stands for the second launch.
    std::int32_t launchesBefore;
    // 1 when the player has already answered a request, otherwise 0.
    std::int32_t active;
    bool asked;
};

class RatingAsk : public RatingTest, public testing::WithParamInterface<AskCase> {};

TEST_P(RatingAsk, TheMenuAsksOnTheSecondToFifthLaunchOfAVersionUntilRated) {
    host.store->SetInt(Prefs::rating_count, GetParam().launchesBefore);
    host.store->SetInt(Prefs::rating_active, GetParam().active);
    ASSERT_TRUE(host.Launch());
    EXPECT_EQ(Rating() != nullptr, GetParam().asked);
    EXPECT_EQ(host.features->ads->banners, 1) << "the banner comes either way";
}

// The cases sit on both edges of the range: 0 and 1 launches before lie around its start, 4 and 5
// around its end. The last case would be asked by its count, but is already rated.
INSTANTIATE_TEST_SUITE_P(Launches, RatingAsk,
                         testing::Values(AskCase{0, 0, false}, AskCase{1, 0, true}, AskCase{3, 0, true},
                                         AskCase{4, 0, true}, AskCase{5, 0, false}, AskCase{1, 1, false}),
                         [](const auto& info) {
                             // The stored count plus one gives the number of the launch being
                             // tested. Launch 2 appears twice, and the suffix keeps the two names
                             // apart.
                             return "Launch" + std::to_string(info.param.launchesBefore + 1) +
                                    (info.param.active == 1 ? "Rated" : "");
                         });

TEST_F(RatingTest, TheMenuAsksOnceARunEvenUnanswered) {
    ASSERT_NE(Asked(), nullptr);
    // Closing is no answer, so nothing but the one request per run can keep the dialog away on the
    // next visit.
    Rating()->OnCloseClicked();
    host.headless.RunFor(0.2);
    // Loads the menu again within the same run, without a new launch.
    host.Load(Configs::SCENE_MENU);
    host.headless.RunFor(0.2);
    EXPECT_EQ(Rating(), nullptr);
}

struct StarCase {
    const char* name;
    // The star tapped, or -1 for none.
    std::int32_t star;
    // Whether the answer leads to the store page and thanks, or to the feedback form.
    bool toStore;
};

class RatingStars : public RatingTest, public testing::WithParamInterface<StarCase> {};

TEST_P(RatingStars, FiveStarsGoToTheStoreAndFewerToTheFeedbackPage) {
    const StarCase& c = GetParam();
    RatingDialogV2* rating = Asked();
    ASSERT_NE(rating, nullptr);
    EXPECT_TRUE(rating->rateContent->ActiveSelf());
    EXPECT_FALSE(rating->feedbackContent->ActiveSelf());
    // Without a star the rate button is pressed straight away, which counts as an answer too.
    if (c.star >= 0) {
        TapObject(*rating->rateStarButton[static_cast<std::size_t>(c.star)]->GetGameObject());
    }
    // Stars up to and including the tapped one are lit: for 3 the first four are lit and the last
    // is not. The index is made signed so that -1 is below all of them and lights none; compared
    // as unsigned, it would light them all.
    for (std::size_t i = 0; i < RatingDialogV2::STAR_COUNT; ++i) {
        EXPECT_EQ(rating->rateStarButton[i]->sprite(), static_cast<std::int32_t>(i) <= c.star
                                                           ? RatingDialogV2::STAR_LIT
                                                           : RatingDialogV2::STAR_UNLIT)
            << "star " << i;
    }
    TapObject(*rating->rateButton);
    EXPECT_FALSE(rating->rateContent->ActiveSelf());
    EXPECT_FALSE(rating->rateButton->ActiveSelf());
    // One press decides which part replaces the stars: the feedback form with its send button, or
    // the thanks.
    EXPECT_EQ(rating->feedbackContent->ActiveSelf(), !c.toStore);
    EXPECT_EQ(rating->sendButton->ActiveSelf(), !c.toStore);
    EXPECT_EQ(rating->doneContent->ActiveSelf(), c.toStore);
    EXPECT_EQ(rating->titlelayer->text(), c.toStore ? "Thank you" : "Your feedback");
    // With fewer than five stars no link is opened yet; the mail waits for the send button.
    EXPECT_EQ(links->Links(), c.toStore ? std::vector<std::string>{"https://dominoes.example/store"}
                                        : std::vector<std::string>{});
    // The star is stored as its index from 0, so five stars are kept as 4 and no star as -1.
    EXPECT_EQ(host.store->GetInt(Prefs::rating_star), c.star);
    EXPECT_EQ(host.store->GetInt(Prefs::rating_active), 1) << "the menu never asks again";
}

INSTANTIATE_TEST_SUITE_P(Answers, RatingStars,
                         testing::Values(StarCase{"FiveStars", 4, true}, StarCase{"FourStars", 3, false},
                                         StarCase{"OneStar", 0, false}, StarCase{"NoStar", -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RatingTest, TheTypedFeedbackGoesOutAsAnEncodedMailAndThenThanks) {
    RatingDialogV2* rating = Asked();
    ASSERT_NE(rating, nullptr);
    // No star was tapped, so this leads to the feedback form.
    TapObject(*rating->rateButton);
    // The tap gives the field the focus, without which the typed text would not reach it.
    TapObject(*rating->inputText->GetGameObject());
    host.headless.Type("Too slow & the 6-6?");
    host.headless.Step();
    TapObject(*rating->sendButton);
    // Spaces become %20, the ampersand %26 and the question mark %3F, while the hyphen stays as it
    // is. An ampersand left as typed would end the body and begin another field of the mail link.
    EXPECT_EQ(links->Links(),
              (std::vector<std::string>{"mailto:feedback@dominoes.example?subject=Domino%20User%"
                                        "20Message&body=Too%20slow%20%26%20the%206-6%3F"}));
    EXPECT_TRUE(rating->doneContent->ActiveSelf());
    EXPECT_TRUE(rating->doneButton->ActiveSelf());
    EXPECT_FALSE(rating->feedbackContent->ActiveSelf());
    EXPECT_EQ(rating->titlelayer->text(), "Thank you");
    // The thanks stay until this button is pressed; after that the dialog has to leave the scene.
    TapObject(*rating->doneButton);
    host.headless.RunFor(0.2);
    EXPECT_EQ(Rating(), nullptr);
}

TEST_F(RatingTest, AnEmptyFeedbackStillOpensTheMailWithAnEmptyBody) {
    RatingDialogV2* rating = Asked();
    ASSERT_NE(rating, nullptr);
    TapObject(*rating->rateButton);
    TapObject(*rating->sendButton);
    // The body field is kept with nothing after it, so an untouched form neither blocks the button
    // nor changes the link's shape.
    EXPECT_EQ(links->Links(), (std::vector<std::string>{
                                  "mailto:feedback@dominoes.example?subject=Domino%20User%20Message&body="}));
}

// What an earlier rating stored paints the stars; a value that is no star, or of another type, paints none.
TEST_F(RatingTest, TheStoredStarsArePaintedAndABrokenValueReadsAsNone) {
    // Each case pairs a write to the store with the star index the dialog should read. All write
    // the same key, so each one replaces what the case before it left.
    const std::pair<std::function<void(Engine2D::MemoryKeyValueStore&)>, std::int32_t> cases[] = {
        {[](auto& store) { store.SetInt(Prefs::rating_star, 2); }, 2},
        {[](auto& store) { store.SetInt(Prefs::rating_star, 9); }, -1},
        {[](auto& store) { store.SetString(Prefs::rating_star, "three"); }, -1},
    };
    // This launch is the second, so the menu puts up a rating dialog of its own. The loop
    // therefore keeps to the pointer from Create and does not search the scene, where it could
    // find the menu's.
    host.store->SetInt(Prefs::rating_count, 1);
    ASSERT_TRUE(host.Launch());
    for (const auto& [store, expected] : cases) {
        // The value is written before the dialog is created and shown, so that the dialog finds it
        // when it starts.
        store(*host.store.Shared());
        auto* rating = RatingDialogV2::Create();
        rating->Show(*host.Menu()->canvas, 0);
        host.headless.RunFor(0.2);
        EXPECT_EQ(rating->rateStar, expected);
        // The third star is the last one lit for a stored 2, and it stays unlit when the value
        // reads as -1.
        EXPECT_EQ(rating->rateStarButton[2]->sprite(),
                  expected >= 2 ? RatingDialogV2::STAR_LIT : RatingDialogV2::STAR_UNLIT);
        // Each dialog is closed and given time to go before the next case opens its own.
        rating->OnCloseClicked();
        host.headless.RunFor(0.2);
    }
}

} // namespace

// The lucky draw: the weights over the first six grades still in play, the amounts by stake, picks paid
// and stored at once, the pulse once no picks are left, the video's two extra picks, and the way on after
// a hand (through an interstitial to the next hand) and after a game (to the result dialog).
#include "Data/MatchInfo.h"
#include "Engine2D/Random.h"
#include "Scenes/Templates/DialogTemplates.h"
#include "UI/Dialog/LuckyDrawDialog.h"
#include "UI/Dialog/NoAdDialog.h"
#include "UI/Items/LuckyDrawItem.h"
#include "support/EconomyTestScene.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace {

using Ovra::AdResult;
using TestSupport::EconomyTestScene;

// A fixed seed makes the sample repeatable. The six weights add up to 935, so grade 0 is expected
// in 305/935, about 32.6 percent, of the picks and grade 5 in 80/935, about 8.6 percent. The
// tolerance of one percentage point is several times the random spread of 100000 picks.
TEST(LuckyDrawWeightsTest, FirstPicksFollowTheWeightsAndNeverYieldTheTopThreeGrades) {
    Engine2D::Random random(2024);
    constexpr int picks = 100000;
    std::array<int, 9> seen{};
    for (int i = 0; i < picks; ++i) {
        // TakeGrade removes the grade it picks, so the list is rebuilt for each pass; otherwise
        // these would no longer be first picks.
        std::vector<LuckyDrawItemType> grades(LuckyDrawDialog::LuckyDrawItemTypes.begin(),
                                              LuckyDrawDialog::LuckyDrawItemTypes.end());
        ++seen[static_cast<std::size_t>(LuckyDrawDialog::TakeGrade(grades, random))];
    }
    // 100, 200, 300, 400, 500 and 600 chips at a stake of 2500.
    constexpr std::array<double, 6> weights{305, 250, 100, 100, 100, 80};
    for (std::size_t grade = 0; grade < weights.size(); ++grade) {
        EXPECT_NEAR(seen[grade] / double{picks}, weights[grade] / 935.0, 0.01) << "grade " << grade;
    }
    EXPECT_EQ(seen[6] + seen[7] + seen[8], 0);
}

// Weights belong to places in the list, not to grades. Once rewarded_0 is gone, rewarded_1 moves
// to the front and takes over the 305, and the seventh grade moves into the sixth place, where it
// can be picked for the first time.
TEST(LuckyDrawWeightsTest, OnceTheFirstGradeIsTakenTheNextOneTakesItsPlaceAndItsWeight) {
    // This seed's first two draws fall in the first 305 of 935.
    Engine2D::Random random(9);
    std::vector<LuckyDrawItemType> grades(LuckyDrawDialog::LuckyDrawItemTypes.begin(),
                                          LuckyDrawDialog::LuckyDrawItemTypes.end());
    EXPECT_EQ(LuckyDrawDialog::TakeGrade(grades, random), LuckyDrawItemType::rewarded_0);
    EXPECT_EQ(grades.front(), LuckyDrawItemType::rewarded_1);
    EXPECT_EQ(LuckyDrawDialog::TakeGrade(grades, random), LuckyDrawItemType::rewarded_1);
    // Nine grades less the two taken; a grade cannot come up twice in one draw.
    EXPECT_EQ(grades.size(), 7U);
}

// A stake with the first and last amounts of the list it should pay from.
struct LuckyStakeCase {
    std::int32_t bet;
    std::int32_t lowest;
    std::int32_t highest;
};

class LuckyDrawAmountsTest : public testing::TestWithParam<LuckyStakeCase> {};

// The listed stakes pay their own list; any other pays the list of the largest listed stake below it.
TEST_P(LuckyDrawAmountsTest, EachStakePaysItsListOrTheOneBelowIt) {
    const auto& amounts = LuckyDrawItem::AmountsFor(GetParam().bet);
    EXPECT_EQ(amounts.front(), GetParam().lowest);
    EXPECT_EQ(amounts.back(), GetParam().highest);
}

// The listed stakes are 0, 50, 500 and 2500. A stake of 100 falls back to the list of 50, 49 to
// that of 0, and 100000 stays on that of 2500. Nothing listed lies below -20, so it uses the list
// of 0.
INSTANTIATE_TEST_SUITE_P(Stakes, LuckyDrawAmountsTest,
                         testing::Values(LuckyStakeCase{0, 0, 8}, LuckyStakeCase{50, 1, 9},
                                         LuckyStakeCase{500, 10, 90}, LuckyStakeCase{2500, 100, 900},
                                         LuckyStakeCase{100, 1, 9}, LuckyStakeCase{-20, 0, 8},
                                         LuckyStakeCase{49, 0, 8}, LuckyStakeCase{100000, 100, 900}));

class LuckyDrawTest : public testing::Test {
protected:
    // Tests start with 300 chips. Seed 9 makes the first pick grade 0, and the amounts expected in
    // the tests below depend on it: another seed changes them.
    explicit LuckyDrawTest(std::uint64_t seed = 9) : scene(300, seed) {}

    LuckyDrawDialog& OpenDraw(std::int32_t bet, bool afterHand = true) {
        // The stake decides the amounts, so it is set before the dialog is created.
        scene.progress->matchInfo.betValue = bet;
        return scene.Open(LuckyDrawDialog::Create(nullptr, afterHand));
    }
    std::vector<std::string> Faces(const LuckyDrawDialog& draw) const {
        std::vector<std::string> faces;
        for (const auto* card : draw.luckyDrawItemes) {
            // A dash marks a card still face down, so one comparison shows both which cards were
            // turned and what they paid.
            faces.push_back(card->IsTurned() ? card->textItem->text() : "-");
        }
        return faces;
    }
    float CounterScale(const LuckyDrawDialog& draw) const {
        // The pulse is seen as a change of scale; x stands for the whole.
        return draw.drawText->GetTransform()->LocalScale().x;
    }

    EconomyTestScene scene;
};

TEST_F(LuckyDrawTest, OneFreePickTurnsTheTouchedCardAndStoresItsChipsAtOnce) {
    LuckyDrawDialog& draw = OpenDraw(2500);
    ASSERT_EQ(draw.luckyDrawItemes.size(), 9U);
    EXPECT_EQ(draw.drawText->text(), "Draws: 1");
    EXPECT_EQ(draw.chipText->text(), "300");
    // The prize comes from the draw and not from the card: the fifth card shows 100, grade 0 at a
    // stake of 2500. That makes 300 + 100 = 400 chips, stored while the dialog is still open.
    scene.Press(*draw.luckyDrawItemes[4]);
    EXPECT_EQ(Faces(draw), (std::vector<std::string>{"-", "-", "-", "-", "100", "-", "-", "-", "-"}));
    EXPECT_EQ(EconomyTestScene::Chips(), 400);
    EXPECT_EQ(draw.chipText->text(), "400");
    EXPECT_EQ(draw.drawText->text(), "Draws: 0");
    // One pick sends three events in this order: the pick spent, the chips gained, and the reward.
    EXPECT_EQ(scene.SentWithoutIds("dialog_lucky_draw"),
              (std::vector<std::string>{
                  "track_soft_currency dialog_lucky_draw success sink_lucky_draw not_set chip "
                  "1 <id> get_hard_currency_by_lucky_draw",
                  "track_soft_currency dialog_lucky_draw success not_set source_chip chip 100 "
                  "<id> get_hard_currency_by_lucky_draw",
                  "track_reward dialog_lucky_draw source_chip 100"}));
}

TEST_F(LuckyDrawTest, WithNoStakeAPickCanWinNothingAndItsCardSaysSo) {
    LuckyDrawDialog& draw = OpenDraw(0);
    scene.Press(*draw.luckyDrawItemes[0]);
    // Grade 0 at a stake of 0 pays 0. The card is still turned and the pick is used up, but the
    // chips stay at 300.
    EXPECT_EQ(Faces(draw).front(), "0");
    EXPECT_EQ(EconomyTestScene::Chips(), 300);
}

TEST_F(LuckyDrawTest, ATouchWithNoPicksLeftTurnsNothingAndPulsesTheCounter) {
    LuckyDrawDialog& draw = OpenDraw(500);
    scene.Press(*draw.luckyDrawItemes[0]);
    // Lets any movement from the first pick settle, so that the scale measured later comes from
    // the touches below.
    scene.RunFor(0.7);
    ASSERT_FLOAT_EQ(CounterScale(draw), 1.0F);
    const auto chips = EconomyTestScene::Chips();
    scene.Press(*draw.luckyDrawItemes[1]);
    // The first touch hits a card still face down and this one a card already turned; neither may
    // pay.
    scene.Press(*draw.luckyDrawItemes[0]);
    // Short enough to catch the counter in the middle of its pulse.
    scene.RunFor(0.08);
    EXPECT_GT(CounterScale(draw), 1.1F);
    EXPECT_EQ(Faces(draw)[1], "-");
    EXPECT_EQ(EconomyTestScene::Chips(), chips);
    scene.RunFor(0.7);
    // Two touches in a row must not leave the counter enlarged.
    EXPECT_FLOAT_EQ(CounterScale(draw), 1.0F);
}

TEST_F(LuckyDrawTest, AWatchedVideoGivesTwoMorePicksOnceAndSpendsTheButton) {
    LuckyDrawDialog& draw = OpenDraw(50);
    scene.Press(*draw.luckyDrawItemes[0]);
    scene.Press(*draw.watchAdsButtonActive);
    // The free pick is already used, so the two from the video are all that is left.
    EXPECT_EQ(draw.DrawCount(), 2);
    EXPECT_FALSE(draw.watchAdsButtonActive->ActiveSelf());
    EXPECT_TRUE(draw.watchAdsButtonDeActive->ActiveSelf());
    // Called directly, since the button is now inactive: the dialog itself has to refuse a second
    // video.
    draw.OnWatchAdsClicked();
    EXPECT_EQ(scene.ads->shows, 1) << "a spent button asks for no second video";
    const auto sent = scene.SentWithoutIds("dialog_lucky_draw");
    for (const char* line :
         {"track_ad dialog_lucky_draw rewarded ad_start", "track_ad dialog_lucky_draw rewarded ad_done"}) {
        EXPECT_EQ(std::ranges::count(sent, std::string(line)), 1) << line;
    }
    // Four cards are touched with two picks left, so the first two turn and the others stay face
    // down.
    for (std::size_t card = 1; card < 5; ++card) {
        scene.Press(*draw.luckyDrawItemes[card]);
    }
    // This seed's three picks: grades 0, 5 and 2 at a stake of 50.
    EXPECT_EQ(Faces(draw), (std::vector<std::string>{"1", "6", "3", "-", "-", "-", "-", "-", "-"}));
    // 300 chips plus 1, 6 and 3.
    EXPECT_EQ(EconomyTestScene::Chips(), 310);
}

TEST_F(LuckyDrawTest, AVideoThatCouldNotPlayLeavesTheButtonForAnotherTry) {
    scene.ads->result = AdResult::NotLoaded;
    LuckyDrawDialog& draw = OpenDraw(50);
    scene.Press(*draw.watchAdsButtonActive);
    // The player is told that no video could play, and the try costs neither the button nor a
    // pick.
    EXPECT_TRUE(scene.IsShowing<NoAdDialog>());
    EXPECT_EQ(draw.DrawCount(), 1);
    EXPECT_TRUE(draw.watchAdsButtonActive->ActiveSelf());
    scene.ads->result = AdResult::Completed;
    // The notice has not been closed in this test, so the handler is called directly. This time
    // the video completes: one free pick plus two makes 3.
    draw.OnWatchAdsClicked();
    EXPECT_EQ(draw.DrawCount(), 3);
}

TEST_F(LuckyDrawTest, AVideoEndingAfterTheDrawClosedChangesNothing) {
    // The video's answer is held back until AnswerPending, which lets the dialog close while the
    // video is still running.
    scene.ads->holdAnswers = true;
    LuckyDrawDialog& draw = OpenDraw(50, false);
    scene.Press(*draw.watchAdsButtonActive);
    draw.OnContinueClicked();
    // Lets the closing take effect. From here the draw reference may no longer be valid, so the
    // checks go through the scene.
    scene.Step();
    scene.ads->AnswerPending(AdResult::Completed);
    EXPECT_FALSE(scene.IsShowing<LuckyDrawDialog>());
    EXPECT_EQ(EconomyTestScene::Chips(), 300);
}

TEST_F(LuckyDrawTest, AfterAGameContinueAndTheBackdropLeaveTheWayOnToTheResultDialog) {
    for (const bool backdrop : {false, true}) {
        // Counts within one pass, so leaving by the button and by the backdrop must each call the
        // callback exactly once.
        int playNewGame = 0;
        scene.progress->matchInfo.betValue = 50;
        LuckyDrawDialog& draw =
            scene.Open(LuckyDrawDialog::Create(nullptr, false, [&playNewGame] { ++playNewGame; }));
        if (backdrop) {
            scene.dialogs.Tap(scene.dialogs.OUTSIDE);
        } else {
            scene.Press(*draw.continueText);
        }
        EXPECT_EQ(playNewGame, 1);
        EXPECT_EQ(scene.ads->shows, 0) << "the result dialog decides what follows";
        EXPECT_FALSE(scene.IsShowing<LuckyDrawDialog>());
        // Gives the closed dialog a frame to go away before the next pass opens another.
        scene.Step();
    }
}

// After a hand: a real table whose hand has just ended, and the draw on a canvas of its own scene.
TEST(LuckyDrawAfterAHandTest, ContinueDealsTheNextHandOnlyOnceTheInterstitialIsOver) {
    TestSupport::MatchTable table(Dominoes::Rules::GameMode::Draw);
    table.dialogs.goOn = false;
    table.Begin();
    // The player holds a single tile, so playing it empties the hand and ends the round at once.
    table.Rig({{3, 4}}, {{5, 5}});
    table.PlayHuman({3, 4});
    ASSERT_TRUE(table.RunUntil([&] { return table.dialogs.endRounds == 1; }));
    auto& graph = table.headless.GetEngine().GetSceneGraph();
    // The dialog is built from a template, so the templates are registered before Create is
    // called.
    Dominoes::Scenes::DialogTemplates::Register(table.headless.GetEngine().GetTemplates());
    auto* canvas = graph.CreateObject("Canvas")->AddComponent<Engine2D::Canvas>();
    Dominoes::MultiAdsController::GetInstance()->SetAdsService(table.adsService);
    table.adsService->holdAnswers = true;
    auto* draw = LuckyDrawDialog::Create(table.game, true);
    ASSERT_NE(draw, nullptr);
    draw->Show(*canvas, 0);
    table.headless.Step();
    // The hand just played has already logged its own start, so the checks below compare with this
    // count instead of with zero.
    const auto handsBefore = std::count(table.plays.begin(), table.plays.end(), "play_start_round");
    draw->OnContinueClicked();
    table.headless.Step();
    // Continue has asked for the interstitial, but while its answer is pending no new hand may be
    // dealt.
    EXPECT_EQ(std::count(table.plays.begin(), table.plays.end(), "play_start_round"), handsBefore);
    ASSERT_EQ(table.adsService->pending.size(), 1U);
    table.adsService->AnswerPending(AdResult::Completed);
    // The answer itself deals the next hand: no frame runs between it and this check.
    EXPECT_EQ(std::count(table.plays.begin(), table.plays.end(), "play_start_round"), handsBefore + 1);
    // The end of the ad is the last line but one, because one more line is sent after it.
    EXPECT_EQ(table.analytics.Lines().at(table.analytics.Lines().size() - 2),
              "track_ad dialog_lucky_draw interstitial ad_done");
}

} // namespace

// What the match flow tells analytics over a whole hand, headless: the game's start, the interstitial at the
// hand's end with its result, the next hand, and leaving the table.
#include "Data/Difficulty.h"
#include "support/MatchTable.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Ovra::AdResult;
using TestSupport::MatchTable;

// How the ad ends, and the lines that ending must add between the start of the match and the start
// of the next hand.
struct HandEndCase {
    AdResult answer;
    std::vector<std::string> adEvents;
};

class HandEndAnalyticsTest : public ::testing::TestWithParam<HandEndCase> {};

TEST_P(HandEndAnalyticsTest, AHandPlayedToItsEndReportsItsEventsInOrderAndTheNextHandStarts) {
    const auto& c = GetParam();
    auto table = std::make_unique<MatchTable>(Dominoes::Rules::GameMode::Draw);
    // The answer is in place before play begins, so the ad shown at the end of the hand finds it
    // already set.
    table->adsService->result = c.answer;
    table->Begin();
    // The human holds a single tile and goes out with his first play, so the hand ends without the
    // bot having to move.
    table->Rig({{3, 4}}, {{6, 6}, {5, 5}});
    table->PlayHuman({3, 4});
    ASSERT_TRUE(table->RunUntil([&] { return table->dialogs.endRounds == 1; }));
    // Whatever the ad did, the stand-in dialog went on to the next hand, which the human leads.
    EXPECT_EQ(table->game->currentIndex(), 0);
    // The flag is false again because the next hand has begun, so the lines compared below include
    // the start of that hand.
    EXPECT_FALSE(table->game->endRound());

    // The whole list is compared, not just searched. A missing, extra, repeated or misplaced event
    // fails the test.
    std::vector<std::string> expected{"track_play scene_game play_start_match normal"};
    expected.insert(expected.end(), c.adEvents.begin(), c.adEvents.end());
    expected.emplace_back("track_play scene_game play_start_round normal");
    EXPECT_EQ(table->analytics.Lines(), expected);

    const auto& analytics = table->analytics;
    // Counted before the game object is destroyed, so that leaving must add exactly one event. The
    // table itself lives on, and its analytics can still be read afterwards.
    const auto sentBefore = analytics.Events().size();
    table->game->GetGameObject()->Graph().Destroy(table->game->GetGameObject());
    table->headless.Step();
    ASSERT_EQ(analytics.Events().size(), sentBefore + 1);
    EXPECT_EQ(analytics.Events().back().Line(), "track_play scene_game play_quit normal");
}

// The play events name the opponent the player chose.
TEST(PlayAnalyticsTest, TheStartOfAMatchNamesTheChosenDifficulty) {
    for (const auto difficulty : {Dominoes::Difficulty::Easy, Dominoes::Difficulty::Hard}) {
        auto table = std::make_unique<MatchTable>(Dominoes::Rules::GameMode::Draw);
        // The difficulty has to be chosen before play begins: the start event is expected as soon
        // as Begin returns, with no further frame run by the test.
        Dominoes::DifficultySetting::Set(difficulty);
        table->Begin();
        // Ends the test on an empty list, since asking an empty vector for its front is undefined.
        ASSERT_FALSE(table->analytics.Lines().empty());
        EXPECT_EQ(table->analytics.Lines().front(),
                  "track_play scene_game play_start_match " +
                      std::string(Dominoes::DifficultySetting::Name(difficulty)));
    }
}

// All four endings report ad_start first. The conversion line appears when the ad was completed or
// canceled, and is absent when it was not loaded or failed.
INSTANTIATE_TEST_SUITE_P(Answers, HandEndAnalyticsTest,
                         ::testing::Values(HandEndCase{AdResult::Completed,
                                                       {"track_ad scene_game interstitial ad_start",
                                                        "conversion_showed_interstitial",
                                                        "track_ad scene_game interstitial ad_done"}},
                                           HandEndCase{AdResult::Canceled,
                                                       {"track_ad scene_game interstitial ad_start",
                                                        "conversion_showed_interstitial",
                                                        "track_ad scene_game interstitial ad_cancel"}},
                                           HandEndCase{AdResult::NotLoaded,
                                                       {"track_ad scene_game interstitial ad_start",
                                                        "track_ad scene_game interstitial ad_not_loaded"}},
                                           HandEndCase{AdResult::Failed,
                                                       {"track_ad scene_game interstitial ad_start",
                                                        "track_ad scene_game interstitial ad_error"}}));

} // namespace

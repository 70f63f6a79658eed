// The per-mode saved game: resume after leaving, new games, mode independence, the top bar and the
// debug tile records.
#include "Engine/Controller/MatchRecords.h"

#include "Engine/Controller/DebugTileRecord.h"
#include "Engine2D/Log.h"
#include "support/ScopedMemoryStore.h"

#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using Engine2D::LogLevel;
using Engine2D::ScopedLogCapture;
using Mode = GameConfigs::GameMode;

// Fits in 32 bits, also with the 60 seconds added for a second visit, so these tests see the time
// stored unchanged.
constexpr std::int64_t kVisitTime = 1'700'000'000;

// A table visit: the records of its two seats and the top bar's texts.
struct RecordsTable {
    // The clock returns a fixed time, which makes the stored visit time exact. The seat count has
    // to be set before totals are loaded or saved. The top bar callbacks capture this, so a
    // RecordsTable must stay where it was built and not be copied or moved.
    explicit RecordsTable(Mode mode, std::int64_t now = kVisitTime) : records(mode, [now] { return now; }) {
        records.SetSeatCount(2);
        records.SetTopBar({[this](const std::string& text) { yourPoint = text; },
                           [this](const std::string& text) { botPoint = text; },
                           [this](const std::string& text) { round = text; }});
    }

    // What the table does when a visit starts.
    void Start(bool continueSaved) {
        // The reset has to come before the totals and the hand count are read, so that a new game
        // loads the cleared values. A resumed game skips it and loads what the last visit saved.
        if (!continueSaved) {
            records.ResetTopBar();
        }
        records.GetTotalScore();
        records.GetRoundCount();
        records.UpdateTopBar();
        records.ResetReRountCount();
        records.SaveTime();
    }

    // What the table does when a hand ends.
    void EndHand(std::int32_t userPoints, std::int32_t botPoints) {
        // Both seats get their points before the hand is counted, because the tests expect the
        // finished totals in the store right after this call, with no separate save.
        records.AddScore(0, userPoints);
        records.AddScore(1, botPoints);
        records.CountFinishedHand();
    }

    std::int32_t userTotal() const { return records.totalscore(0); }
    std::int32_t botTotal() const { return records.totalscore(1); }
    // Declared before the records so that the strings the callbacks write to are built first and
    // destroyed last.
    std::string yourPoint, botPoint, round;
    MatchRecords records;
};

TEST(MatchRecords, ALeftDrawGameResumesWithItsTotalsAndNextHand) {
    ScopedMemoryStore store;
    {
        // The inner scope ends the first visit completely, so the second table can learn the score
        // from the store alone.
        RecordsTable first(Mode::Draw);
        first.Start(false);
        EXPECT_EQ(first.round, "1");
        first.EndHand(23, 0);
    }
    // The default of -1 tells a stored zero from a missing key, which matters for the bot's total
    // of 0.
    EXPECT_EQ(store->GetInt("user_draw_total_score", -1), 23);
    EXPECT_EQ(store->GetInt("bot_draw_total_score", -1), 0);
    EXPECT_EQ(store->GetInt("round_draw_count", -1), 1);
    EXPECT_EQ(store->GetInt("time_draw", 0), kVisitTime);

    RecordsTable resumed(Mode::Draw, kVisitTime + 60);
    resumed.Start(true);
    EXPECT_EQ(resumed.userTotal(), 23);
    EXPECT_EQ(resumed.botTotal(), 0);
    EXPECT_EQ(resumed.records.roundCount(), 1);
    EXPECT_EQ(resumed.yourPoint, "23");
    EXPECT_EQ(resumed.botPoint, "0");
    // The top bar shows the hand about to be played, one more than the finished hands: a count of
    // 1 gives the text 2.
    EXPECT_EQ(resumed.round, "2");
    EXPECT_EQ(store->GetInt("time_draw", 0), kVisitTime + 60);
}

TEST(MatchRecords, ANewGameClearsTheSavedTotalsHandsAndReRounds) {
    ScopedMemoryStore store;
    // Every key starts with a value other than zero, so the zeros checked below can only come from
    // the reset.
    store->SetInt("user_block_total_score", 80);
    store->SetInt("bot_block_total_score", 45);
    store->SetInt("round_block_count", 6);
    store->SetInt("user_block_reround_count", 2);

    RecordsTable table(Mode::Block);
    table.Start(false);
    EXPECT_EQ(table.userTotal(), 0);
    EXPECT_EQ(table.botTotal(), 0);
    EXPECT_EQ(table.records.roundCount(), 0);
    EXPECT_EQ((std::array{table.yourPoint, table.botPoint, table.round}),
              (std::array<std::string, 3>{"0", "0", "1"}));
    for (const char* key : {"user_block_total_score", "bot_block_total_score", "round_block_count",
                            "user_block_reround_count"}) {
        EXPECT_EQ(store->GetInt(key, -1), 0) << key;
    }
}

TEST(MatchRecords, EachModeKeepsItsOwnRecords) {
    const std::array<Mode, 3> modes{Mode::AllFives, Mode::Block, Mode::Draw};
    for (Mode played : modes) {
        ScopedMemoryStore store;
        for (Mode other : modes) {
            if (other != played) {
                // The other two modes get a saved game first. Starting a new game in the tested
                // mode must then leave those saved games alone.
                RecordsTable earlier(other);
                earlier.Start(false);
                earlier.EndHand(12, 7);
            }
        }
        RecordsTable table(played);
        table.Start(false);
        table.EndHand(30, 5);
        table.EndHand(0, 11);
        for (Mode other : modes) {
            // A fresh table that resumes reads the totals back from the store. The tested mode
            // shows 30 + 0 = 30 and 5 + 11 = 16 after two hands, the others 12 and 7 after one.
            RecordsTable look(other);
            look.Start(true);
            const bool same = other == played;
            EXPECT_EQ(look.userTotal(), same ? 30 : 12)
                << static_cast<int>(played) << " vs " << static_cast<int>(other);
            EXPECT_EQ(look.botTotal(), same ? 16 : 7);
            EXPECT_EQ(look.records.roundCount(), same ? 2 : 1);
        }
    }
}

TEST(MatchRecords, AHandsPointsCountForTheGameAndANewHandStartsThemAgain) {
    ScopedMemoryStore store;
    MatchRecords records(Mode::AllFives);
    records.SetSeatCount(2);
    records.AddScore(0, 10);
    records.AddScore(0, 5);
    records.AddScore(1, 7);
    EXPECT_EQ(records.score(0), 15);
    EXPECT_EQ(records.totalscore(0), 15);
    // Remembers the totals as they stand, 15 for seat 0. Resetting the score then clears only the
    // points of the hand, so three more points give a hand score of 3 and a total of 18, while the
    // remembered total stays 15.
    records.KeepTotalsBefore();
    records.ResetScore(0);
    records.AddScore(0, 3);
    EXPECT_EQ(records.score(0), 3);
    EXPECT_EQ(records.totalscore(0), 18);
    EXPECT_EQ(records.totalscoreBefore(0), 15);
    EXPECT_EQ(records.Totals(), (std::vector<std::int32_t>{18, 7}));
    // With two seats the valid indices are 0 and 1. Points for any other seat are dropped, and
    // asking for its total gives 0.
    records.AddScore(2, 40);
    EXPECT_EQ(records.totalscore(2), 0) << "no third seat";
    EXPECT_EQ(records.totalscore(-1), 0);
    records.CountFinishedHand();
    EXPECT_EQ(store->GetInt("user_allfives_total_score", -1), 18);
    EXPECT_EQ(store->GetInt("bot_allfives_total_score", -1), 7);
    EXPECT_EQ(store->GetInt("round_allfives_count", -1), 1);
}

// SetSeatCount is left out on purpose. With no seats there are no totals to write, and saving
// anyway could overwrite a good record. Both calls must log an error, hence the count of 2, and
// must leave the store as it was.
TEST(MatchRecords, SavingBeforeTheSeatsAreBoundKeepsTheSavedGame) {
    ScopedMemoryStore store;
    store->SetInt("user_allfives_total_score", 55);
    MatchRecords records(Mode::AllFives);
    ScopedLogCapture log;
    records.SaveTotalScore();
    records.GetTotalScore();
    EXPECT_EQ(store->GetInt("user_allfives_total_score", 0), 55);
    EXPECT_FALSE(store->Has("bot_allfives_total_score"));
    EXPECT_EQ(log->Count(LogLevel::Error, "before the seats were bound"), 2U);
}

TEST(MatchRecords, VisitTimesOutsideThirtyTwoBitsAreHeldAtTheLimit) {
    struct TimeCase {
        std::int64_t now;
        std::int32_t stored;
    };
    // One is added to this limit below only after widening it to 64 bits, since the sum would
    // overflow in 32.
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // The accepted range starts at 1, so a clock reading of 0 is stored as 1. Readings above the
    // 32-bit maximum, by one second or by far, are stored as that maximum.
    const TimeCase cases[] = {{kVisitTime, static_cast<std::int32_t>(kVisitTime)},
                              {std::int64_t{kMax} + 1, kMax},
                              {std::int64_t{1} << 40, kMax},
                              {0, 1}};
    for (const TimeCase& expected : cases) {
        ScopedMemoryStore store;
        MatchRecords records(Mode::Draw, [&] { return expected.now; });
        records.SaveTime();
        EXPECT_EQ(records.timePoint(), expected.stored) << expected.now;
        EXPECT_EQ(store->GetInt("time_draw", -1), expected.stored) << expected.now;
    }
}

// An edited store can hold a saved game at the limits: a hand's points and the hand counter stop there.
TEST(MatchRecords, ASavedGameAtTheLimitsStaysThereInsteadOfWrappingRound) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    ScopedMemoryStore store;
    // The user is 5 points short of the maximum and gains 20; the bot is 5 above the minimum and
    // loses 20. Plain 32-bit addition would overflow in both cases. The hand counter starts right
    // at its limit.
    store->SetInt("user_draw_total_score", kMax - 5);
    store->SetInt("bot_draw_total_score", kMin + 5);
    store->SetInt("round_draw_count", kMax);
    RecordsTable table(Mode::Draw);
    table.Start(true);
    table.EndHand(20, -20);
    EXPECT_EQ(table.userTotal(), kMax);
    EXPECT_EQ(table.botTotal(), kMin);
    EXPECT_EQ(store->GetInt("user_draw_total_score"), kMax);
    EXPECT_EQ(store->GetInt("round_draw_count"), kMax);
    EXPECT_EQ(table.records.roundCount(), kMax);
}

TEST(MatchRecords, UsesTheSystemClockUnlessGivenOne) {
    ScopedMemoryStore store;
    // Taken before the save and compared again after it, so the stored time has to lie between two
    // readings of the real clock, however long the test takes.
    const auto before = MatchRecords::SystemUnixSeconds();
    MatchRecords records(Mode::Block);
    records.SaveTime();
    EXPECT_GE(records.timePoint(), before);
    EXPECT_LE(records.timePoint(), MatchRecords::SystemUnixSeconds());
}

// The values are in the order left, right, upper, lower. A pair of -1 marks the orientation that
// is not used: the first two tiles stand upright and the last one lies flat.
const std::array<DebugTile, 3> kTiles{DebugTile{-1, -1, 0, 0}, DebugTile{-1, -1, 6, 3},
                                      DebugTile{2, 5, -1, -1}};

TEST(DebugTileRecord, WritesTheItemsFormAndReadsItBack) {
    // Compares the exact text, so member order and the absence of spaces are part of what is
    // written, although reading is more lenient.
    EXPECT_EQ(DebugTileRecord::ToJson(std::span(kTiles).first(1)),
              R"({"Items":[{"leftValue":-1,"rightValue":-1,"upperValue":0,"lowerValue":0}]})");
    EXPECT_EQ(DebugTileRecord::ToJson({}), R"({"Items":[]})");
    const auto back = DebugTileRecord::FromJson(DebugTileRecord::ToJson(kTiles));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, std::vector<DebugTile>(kTiles.begin(), kTiles.end()));
    // Member order and spacing are not required of a hand-written record.
    const auto spaced = DebugTileRecord::FromJson(
        R"( { "Items" : [ {"lowerValue":4, "upperValue":1, "rightValue":-1, "leftValue":-1, "note":"x"} ] } )");
    ASSERT_TRUE(spaced.has_value());
    EXPECT_EQ(*spaced, (std::vector<DebugTile>{{-1, -1, 1, 4}}));
}

TEST(DebugTileRecord, TheTableStoresAndLogsBothRecords) {
    ScopedMemoryStore store;
    ScopedLogCapture log;
    MatchRecords records(Mode::Draw);
    // With nothing stored yet the answer is simply no record. The count of zero warnings at the
    // end covers this read too, so a missing record must stay silent.
    EXPECT_EQ(MatchRecords::ReadDebugTiles(), std::nullopt);
    records.DebugSaveGame(kTiles);
    // Passes only the flat tile, so the history text differs from the saved tiles and a mix-up of
    // the two records would show.
    records.DebugLogHistory(std::span(kTiles).last(1));
    ASSERT_TRUE(MatchRecords::ReadDebugTiles().has_value());
    EXPECT_EQ(*MatchRecords::ReadDebugTiles(), std::vector<DebugTile>(kTiles.begin(), kTiles.end()));
    const std::string history = store->GetString("debug_history");
    EXPECT_EQ(history, R"({"Items":[{"leftValue":2,"rightValue":5,"upperValue":-1,"lowerValue":-1}]})");
    EXPECT_TRUE(log->Contains(history));
    EXPECT_TRUE(log->Contains(store->GetString("debug_tiles")));
    EXPECT_EQ(log->Count(LogLevel::Warning), 0U);
}

TEST(DebugTileRecord, RefusesAnythingButARecordOfTileValuesAndChangesNothing) {
    // The entries fail at different depths: broken JSON, a wrong outermost type, a misspelled or
    // mistyped Items, and items with a missing, non-integer or out-of-range value. Tile values run
    // from -1 to 6. The number 4294967296 is 2 to the 32nd, which would turn into a valid 0 if it
    // were cut to 32 bits before the range check. The last entry shows that one bad item refuses
    // the whole record, even after a good one.
    const char* const bad[] = {
        "",
        "{",
        "nul",
        "[]",
        "42",
        R"({"items":[]})",
        R"({"Items":3})",
        R"({"Items":[5]})",
        R"({"Items":[{"leftValue":-1,"rightValue":-1,"upperValue":0}]})",
        R"({"Items":[{"leftValue":-1,"rightValue":-1,"upperValue":0,"lowerValue":"0"}]})",
        R"({"Items":[{"leftValue":-1,"rightValue":-1,"upperValue":0,"lowerValue":1.5}]})",
        R"({"Items":[{"leftValue":-1,"rightValue":-1,"upperValue":7,"lowerValue":0}]})",
        R"({"Items":[{"leftValue":-2,"rightValue":-1,"upperValue":0,"lowerValue":0}]})",
        R"({"Items":[{"leftValue":-1,"rightValue":-1,"upperValue":4294967296,"lowerValue":0}]})",
        R"({"Items":[{"leftValue":-1,"rightValue":-1,"upperValue":0,"lowerValue":0},null]})",
    };
    for (const char* text : bad) {
        ScopedMemoryStore store;
        store->SetString("debug_tiles", text);
        store->SetInt("user_chip", 120);
        ScopedLogCapture log;
        EXPECT_EQ(MatchRecords::ReadDebugTiles(), std::nullopt) << text;
        // Exactly one warning for each refused record, even if several things are wrong with it.
        EXPECT_EQ(log->Count(LogLevel::Warning, "Debug tile record refused"), 1U) << text;
        // Reading must not repair or delete the refused text, nor touch a value stored under
        // another key.
        EXPECT_EQ(store->GetString("debug_tiles"), text);
        EXPECT_EQ(store->GetInt("user_chip", 0), 120);
    }
}

TEST(DebugTileRecord, AStoredValueOfAnotherTypeReadsAsNoRecord) {
    ScopedMemoryStore store;
    // The record is kept as a string, so an integer under the same key is a type mismatch. It
    // gives one warning that names the key, and the integer stays in the store.
    store->SetInt("debug_tiles", 3);
    ScopedLogCapture log;
    EXPECT_EQ(MatchRecords::ReadDebugTiles(), std::nullopt);
    EXPECT_EQ(log->Count(LogLevel::Warning, "debug_tiles"), 1U);
    EXPECT_EQ(store->GetInt("debug_tiles", 0), 3);
}

} // namespace

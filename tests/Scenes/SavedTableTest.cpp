// A quick game of three or four seats left after a hand and continued after a relaunch sits down at the
// same table: the same seats with the totals they had, to the same win score; a game saved with two seats,
// or before the seat count was stored, continues at two.
#include "Data/Configs.h"
#include "Data/DataManager.h"
#include "Data/MatchSetup.h"
#include "Data/Prefs.h"
#include "Engine/Controller/ContinuingMatchDialogs.h"
#include "Engine/Controller/GameController.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Random.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/SceneManager.h"
#include "Engine2D/Ui/Text.h"
#include "Players/PlayerController.h"
#include "Scenes/TableScene.h"
#include "Scenes/Templates/DialogTemplates.h"
#include "UI/Dialog/ThankYouDialog.h"
#include "UI/PlayerProfileController.h"
#include "support/ScopedMemoryStore.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace {

using Dominoes::MatchSetup;
using Dominoes::Scenes::TableScene;
using GameMode = GameConfigs::GameMode;

Engine2D::KeyValueStore& Store() {
    return Engine2D::KeyValueStore::Current();
}

// One run of the program at the table: the match set up in `MatchInfo` is played on the real scene.
class TableRun {
public:
    // `setUp` writes the match as a way into the table does, once the engine runs.
    explicit TableRun(const std::function<void()>& setUp) {
        setUp();
        auto& scenes = headless.GetEngine().GetSceneManager();
        TableScene::Register(scenes);
        Dominoes::Scenes::DialogTemplates::Register(headless.GetEngine().GetTemplates());
        const auto hook = scenes.AddLoadedHook([this](const std::string&) {
            game = headless.GetEngine().GetSceneGraph().FindObjectOfType<GameController>();
            // Each hand ends straight into the next, so the first hand's end leaves a saved game.
            game->SetDialogs(&continuing);
        });
        scenes.LoadScene(TableScene::Name);
        headless.SetJumpAhead(true);
        headless.Step();
        scenes.RemoveLoadedHook(hook);
        headless.Step();
    }

    // Plays (the human by its automatic play) until the stored hand counter reaches `hands`.
    bool PlayUntilStoredHands(std::int32_t hands, std::string_view roundKey) {
        PlayerController* human = game->humanPlayer1();
        for (int turns = 0; Store().GetInt(roundKey, 0) < hands && turns < 600; ++turns) {
            headless.RunFor(1.0);
            auto* thanks = headless.GetEngine().GetSceneGraph().FindObjectOfType<ThankYouDialog>();
            if (thanks != nullptr && !thanks->IsHiding()) {
                headless.RunFor(ThankYouDialog::BUTTONS_AFTER + 0.1);
                thanks->OnClaimClicked();
                headless.RunFor(ThankYouDialog::HIDE_AFTER_CLAIM + 0.1);
            } else if (human->IsMyTurn() && !game->endRound()) {
                human->AutoPlay();
            }
        }
        return Store().GetInt(roundKey, 0) >= hands;
    }

    std::vector<std::int32_t> Totals() const {
        std::vector<std::int32_t> totals;
        for (const auto* seat : game->players()) {
            totals.push_back(seat->totalscore());
        }
        return totals;
    }
    // What each seat's panel shows as its game total.
    std::vector<std::string> PanelTotals() const {
        std::vector<std::string> shown;
        for (const auto* seat : game->players()) {
            const auto* panel =
                dynamic_cast<const Dominoes::UI::PlayerProfileController*>(seat->controller());
            shown.push_back(panel != nullptr && panel->totalscore != nullptr ? panel->totalscore->text()
                                                                             : "?");
        }
        return shown;
    }

    Engine2D::Headless headless;
    GameController* game = nullptr;
    ContinuingMatchDialogs continuing;
};

std::vector<std::int32_t> StoredTotals(const PrefsModeKeys& keys, std::size_t seats) {
    std::vector<std::int32_t> totals{Store().GetInt(keys.userTotalScore, -1),
                                     Store().GetInt(keys.botTotalScore, -1)};
    for (std::size_t i = 0; i + 2 < seats; ++i) {
        totals.push_back(Store().GetInt(keys.sideTotalScores[i], -1));
    }
    return totals;
}

std::vector<std::string> AsText(const std::vector<std::int32_t>& values) {
    std::vector<std::string> texts;
    for (const auto value : values) {
        texts.push_back(std::to_string(value));
    }
    return texts;
}

// What a relaunched program has before the menu's continue: a fresh setup of the mode.
void ContinueAfterRelaunch(GameMode mode) {
    DataManager::Reopen();
    DataManager::Instance()->matchInfo = MatchInfo();
    DataManager::Instance()->matchInfo.mode = mode;
    MatchSetup::ContinueSavedGame();
}

class SavedTableTest : public testing::TestWithParam<std::int32_t> {
protected:
    ScopedMemoryStore store;
};

TEST_P(SavedTableTest, ContinuingAfterARelaunchSeatsTheSameTableWithItsTotals) {
    const std::int32_t seats = GetParam();
    const auto keys = Prefs::ForMode(GameMode::Block);
    std::vector<std::int32_t> saved;
    {
        TableRun first([seats] {
            DataManager::Reopen();
            Engine2D::Random::Shared().Seed(11);
            Store().SetInt(Prefs::user_chip, 1000);
            DataManager::Instance()->matchInfo.mode = GameMode::Block;
            MatchSetup::StartQuickGame(seats, 100, 250);
        });
        ASSERT_EQ(first.game->players().size(), static_cast<std::size_t>(seats));
        ASSERT_TRUE(first.PlayUntilStoredHands(2, keys.roundCount)) << "the hands did not end";
        saved = StoredTotals(keys, static_cast<std::size_t>(seats));
        EXPECT_EQ(saved, first.Totals()) << "the store lags behind the seats only during a hand";
        EXPECT_GT(std::accumulate(saved.begin(), saved.end(), 0), 0);
        EXPECT_EQ(Store().GetInt(keys.numPlayer, 0), seats);
        EXPECT_EQ(Store().GetInt(keys.winScore, 0), 250);
    } // the player leaves the table and the program ends

    TableRun resumed([] { ContinueAfterRelaunch(GameMode::Block); });
    const MatchInfo& info = DataManager::Instance()->matchInfo;
    EXPECT_EQ(info.numPlayer, seats);
    EXPECT_EQ(info.numReadyPlayer, seats);
    EXPECT_EQ(info.winScore, 250);
    EXPECT_EQ(info.betValue, 100);
    EXPECT_EQ(info.state, 1);
    ASSERT_EQ(resumed.game->players().size(), static_cast<std::size_t>(seats));
    EXPECT_EQ(resumed.Totals(), saved);
    EXPECT_EQ(resumed.PanelTotals(), AsText(saved));
    EXPECT_EQ(StoredTotals(keys, static_cast<std::size_t>(seats)), saved);
    EXPECT_EQ(resumed.game->records()->roundCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Seats, SavedTableTest, testing::Values(2, 3, 4),
                         [](const testing::TestParamInfo<std::int32_t>& info) {
                             return std::to_string(info.param) + "Seats";
                         });

// A saved game as the store may hold it: without the seat count and win score (saved before they were
// kept) or with values no table has; each continues at two seats to the default win score.
struct StoredTable {
    const char* name;
    std::optional<std::int32_t> numPlayer;
    std::optional<std::int32_t> winScore;
    std::int32_t seats;
    std::int32_t wins;
};

class StoredTableTest : public testing::TestWithParam<StoredTable> {
protected:
    ScopedMemoryStore store;
    Engine2D::Headless headless;
};

TEST_P(StoredTableTest, ContinuesAtTheTableTheStoreDescribes) {
    const auto& row = GetParam();
    const auto keys = Prefs::ForMode(GameMode::Draw);
    Store().SetInt(keys.time, 1700000000);
    Store().SetInt(keys.userTotalScore, 40);
    Store().SetInt(keys.botTotalScore, 25);
    Store().SetInt(Prefs::user_betvalue, 50);
    if (row.numPlayer) {
        Store().SetInt(keys.numPlayer, *row.numPlayer);
    }
    if (row.winScore) {
        Store().SetInt(keys.winScore, *row.winScore);
    }
    ContinueAfterRelaunch(GameMode::Draw);
    const MatchInfo& info = DataManager::Instance()->matchInfo;
    EXPECT_EQ(info.numPlayer, row.seats);
    EXPECT_EQ(info.numReadyPlayer, row.seats);
    EXPECT_EQ(info.winScore, row.wins);
    EXPECT_EQ(info.betValue, 50);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, StoredTableTest,
    testing::Values(StoredTable{"SavedBeforeTablesOfFour", {}, {}, 2, Configs::WIN_SCORE},
                    StoredTable{"Three", 3, 50, 3, 50}, StoredTable{"OneSeat", 1, 100, 2, 100},
                    StoredTable{"FiveSeats", 5, 100, 2, 100},
                    StoredTable{"NegativeScore", 4, -250, 4, Configs::WIN_SCORE}),
    [](const testing::TestParamInfo<StoredTable>& info) { return info.param.name; });

// A game of two saved after a game of four in the same mode keeps no total of the seats it no longer has.
TEST(SavedTable, ATableOfTwoClearsTheTotalsOfAnEarlierTableOfFour) {
    ScopedMemoryStore store;
    const auto keys = Prefs::ForMode(GameMode::AllFives);
    Store().SetInt(keys.sideTotalScores[0], 30);
    Store().SetInt(keys.sideTotalScores[1], 45);
    TableRun table([] {
        DataManager::Reopen();
        Engine2D::Random::Shared().Seed(3);
        DataManager::Instance()->matchInfo.mode = GameMode::AllFives;
        MatchSetup::StartNewGame(0);
    });
    ASSERT_TRUE(table.PlayUntilStoredHands(1, keys.roundCount));
    EXPECT_EQ(Store().GetInt(keys.numPlayer, 0), 2);
    EXPECT_EQ(Store().GetInt(keys.sideTotalScores[0], -1), 0);
    EXPECT_EQ(Store().GetInt(keys.sideTotalScores[1], -1), 0);
}

} // namespace

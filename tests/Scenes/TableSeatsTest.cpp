// The real table seating three and four: every seat dealt and shown clear of every hand, the turn going
// round in ascending seat order, and a blocked hand judged over every seat's pips.
#include "Data/Configs.h"
#include "Data/DataManager.h"
#include "Data/Difficulty.h"
#include "Engine/Controller/ContinuingMatchDialogs.h"
#include "Engine/Controller/GameController.h"
#include "Engine/Controller/MatchTraceHooks.h"
#include "Engine2D/Camera.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Random.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/SceneManager.h"
#include "Players/AI/BlockingGreedyAIController.h"
#include "Players/PlayerController.h"
#include "Scenes/TableScene.h"
#include "Scenes/Templates/DialogTemplates.h"
#include "UI/Dialog/ThankYouDialog.h"
#include "UI/PlayerProfileController.h"
#include "support/ScopedMemoryStore.h"
#include "support/TileOnScreen.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Dominoes::Scenes::TableScene;

// Who moved, in order, and how each hand ended.
struct TurnLog : Dominoes::IMatchTraceListener {
    // Each deal opens a fresh move list, so the list at index h belongs to the h-th hand to end,
    // because a hand ends before the next is dealt.
    void OnDeal(const Dominoes::TraceDeal& deal) override {
        hands.push_back({});
        dealt.push_back(deal.hands.size());
    }
    void OnDraw(const Dominoes::TraceDraw&) override {}
    // A play and a pass both count as a turn taken, so a seat that cannot move still keeps its
    // place in the recorded order.
    void OnPlay(const Dominoes::TracePlay& play) override { Moved(play.seat); }
    void OnPass(const Dominoes::TracePass& pass) override { Moved(pass.seat); }
    void OnHandEnd(const Dominoes::TraceHandEnd& end) override { ends.push_back(end); }
    void OnGameEnd(const Dominoes::TraceGameEnd&) override {}

    // A move reported before any deal gets a list of its own, since back() on an empty vector is
    // undefined.
    void Moved(std::int32_t seat) {
        if (hands.empty()) {
            hands.push_back({});
        }
        hands.back().push_back(seat);
    }

    std::vector<std::vector<std::int32_t>> hands;
    // How many hands each deal handed out, which should equal the number of seats.
    std::vector<std::size_t> dealt;
    std::vector<Dominoes::TraceHandEnd> ends;
};

// The parameter is the number of seats, so each test below runs once per table size.
class TableSeatsTest : public testing::TestWithParam<std::int32_t> {
protected:
    void SetUp() override {
        DataManager::Reopen();
        // The fixed seed makes the deals repeat from run to run, which the search for a blocked
        // hand in the last test relies on.
        Engine2D::Random::Shared().Seed(5);
        // The expert reads a table of two; a larger table chosen Hard seats blocking seats.
        Dominoes::DifficultySetting::Set(Dominoes::Difficulty::Hard);
        const std::int32_t seats = GetParam();
        // The match has to be described before the scene loads, because the table takes its seats
        // from it.
        DataManager::Instance()->matchInfo =
            MatchInfo(seats, GameConfigs::GameMode::Block, 0, Configs::WIN_SCORE, seats, 0);
        auto& scenes = headless.GetEngine().GetSceneManager();
        TableScene::Register(scenes);
        Dominoes::Scenes::DialogTemplates::Register(headless.GetEngine().GetTemplates());
        // The hook runs as the scene finishes loading and before the match starts, so the trace
        // listener is in place for the very first deal.
        const auto hook = scenes.AddLoadedHook([this](const std::string&) {
            game = Graph().FindObjectOfType<GameController>();
            // The seats are under test, not the dialogs: every hand and game goes straight on.
            game->SetDialogs(&continuing);
            auto* hooks = Graph().CreateObject("Trace")->AddComponent<Dominoes::MatchTraceHooks>();
            hooks->AddListener(log);
            hooks->Attach(*game);
        });
        scenes.LoadScene(TableScene::Name);
        headless.SetJumpAhead(true);
        headless.Step();
        // By now the hook has run once. Left in place, it would add a second trace to any scene
        // loaded later.
        scenes.RemoveLoadedHook(hook);
        // The match starts with the table's components, the frame after the scene is built.
        headless.Step();
    }

    Engine2D::SceneGraph& Graph() { return headless.GetEngine().GetSceneGraph(); }
    // A dialog already on its way out counts as closed, so the same gift is not claimed twice.
    ThankYouDialog* ThankYouOpen() {
        auto* thanks = Graph().FindObjectOfType<ThankYouDialog>();
        return thanks != nullptr && !thanks->IsHiding() ? thanks : nullptr;
    }

    // Plays hands (the human by its automatic play) until `hands` have ended.
    bool PlayHands(std::size_t hands) {
        PlayerController* human = game->humanPlayer1();
        // Each pass waits for the next event: a hand ending, the dialog opening or the human's
        // turn. The cap of 3000 passes stops a match that never gets anywhere from looping for
        // good.
        for (int turns = 0; log.ends.size() < hands && turns < 3000; ++turns) {
            // Comparing with this count tells a hand that ended apart from a turn to play. When it
            // has changed and no dialog is open, the pass does nothing and the loop tests its
            // condition again.
            const auto seen = log.ends.size();
            if (!headless.RunUntil(
                    [&] {
                        return log.ends.size() != seen || ThankYouOpen() != nullptr ||
                               (human->IsMyTurn() && !game->endRound());
                    },
                    120.0)) {
                return false;
            }
            if (auto* thanks = ThankYouOpen()) {
                // The ad timer's gift holds the table until it is taken.
                headless.RunFor(ThankYouDialog::BUTTONS_AFTER + 0.1);
                thanks->OnClaimClicked();
                headless.RunFor(ThankYouDialog::HIDE_AFTER_CLAIM + 0.1);
            } else if (log.ends.size() == seen) {
                headless.RunFor(1.0);
                // Asked again because the second just run may have ended the hand or moved the
                // turn on.
                if (human->IsMyTurn() && !game->endRound()) {
                    human->AutoPlay();
                }
            }
        }
        return log.ends.size() >= hands;
    }

    // Declared before the engine, so it is constructed first and destroyed last.
    ScopedMemoryStore store;
    Engine2D::Headless headless;
    // Not owned: the hook finds it in the scene graph, and it stays null until the scene has
    // loaded.
    GameController* game = nullptr;
    ContinuingMatchDialogs continuing;
    TurnLog log;
};

TEST_P(TableSeatsTest, EverySeatIsDealtAndShownAtItsOwnPlace) {
    const auto seats = static_cast<std::size_t>(GetParam());
    ASSERT_EQ(game->players().size(), seats);
    std::vector<PlayerController::SitPosition> places;
    for (const auto* seat : game->players()) {
        // The leader may have laid its double already.
        EXPECT_GE(seat->dominoControllers().size(), 6U);
        places.push_back(seat->sitPosition());
        const auto* panel = dynamic_cast<const Dominoes::UI::PlayerProfileController*>(seat->controller());
        // The cast gives null for any other kind of controller, and the assertion stops the test
        // before the pointer is used.
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->GetGameObject()->ActiveSelf()) << "seat " << places.size() - 1;
        if (seat != game->humanPlayer1()) {
            EXPECT_NE(dynamic_cast<const AI::BlockingGreedyAIController*>(seat), nullptr)
                << "seat " << places.size() - 1 << " is not a blocking seat";
        }
    }
    std::vector<PlayerController::SitPosition> sorted = places;
    std::ranges::sort(sorted);
    // unique drops only neighbouring repeats, hence the sort, and returns the leftover tail.
    // Places 0, 2, 2 leave a tail starting at index 2 rather than at the end, so the check fails;
    // with no repeats the tail is empty.
    EXPECT_EQ(std::ranges::unique(sorted).begin(), sorted.end()) << "two seats share a place";
    ASSERT_FALSE(log.dealt.empty());
    EXPECT_EQ(log.dealt.front(), seats);
}

TEST_P(TableSeatsTest, EveryComputerSeatHasItsOwnName) {
    std::vector<std::string> names;
    for (const auto* seat : game->players()) {
        // The human is left out, so a table of three compares two names and a table of four
        // compares three.
        if (seat != game->humanPlayer1()) {
            names.push_back(seat->profile().name);
        }
    }
    std::ranges::sort(names);
    EXPECT_EQ(std::ranges::unique(names).begin(), names.end()) << "two computer seats share a name";
}

TEST_P(TableSeatsTest, NoPanelCoversATileOfAnyHand) {
    headless.RunFor(1.0);
    const auto& camera = *Graph().FindWithTag(TableScene::PlayerCameraTag)->GetComponent<Engine2D::Camera>();
    for (const auto* seat : game->players()) {
        const auto* panel = dynamic_cast<const Dominoes::UI::PlayerProfileController*>(seat->controller());
        ASSERT_NE(panel, nullptr);
        const auto area = Engine2D::RectTransform::Of(*panel->GetGameObject()).ScreenRect();
        // The inner loop includes the panel's own seat, so a panel may not cover its owner's tiles
        // either.
        for (const auto* other : game->players()) {
            for (const auto* tile : other->dominoControllers()) {
                const auto overlap = area.Intersect(TestSupport::TileOnScreen(*tile, camera));
                // Both sides must be positive for a real overlap. A tile starting at x 100 beside
                // a panel that ends there gives a width of zero and passes.
                EXPECT_FALSE(overlap.width > 0.0F && overlap.height > 0.0F)
                    << panel->GetGameObject()->Name() << " (" << area.x << ", " << area.y << ", "
                    << area.width << " x " << area.height << ") covers a tile of "
                    << other->GetGameObject()->Name();
            }
        }
    }
}

TEST_P(TableSeatsTest, TheTurnGoesRoundInSeatOrderAndABlockedHandIsJudgedOverEverySeat) {
    const auto seats = GetParam();
    ASSERT_TRUE(PlayHands(12)) << "the hands did not end";
    bool sawBlocked = false;
    for (std::size_t h = 0; h < log.ends.size(); ++h) {
        const auto& moves = log.hands.at(h);
        // Starts at the second move because the first has no predecessor; who leads the hand is
        // not checked here.
        for (std::size_t m = 1; m < moves.size(); ++m) {
            // With three seats, seat 2 is followed by (2 + 1) % 3 = 0; with four, by seat 3.
            ASSERT_EQ(moves[m], (moves[m - 1] + 1) % seats) << "hand " << h << ", move " << m;
        }
        const auto& end = log.ends[h];
        if (!end.blocked) {
            continue;
        }
        sawBlocked = true;
        // A count for every seat is needed first, or the minimum below could miss a hand.
        ASSERT_EQ(end.pips.size(), static_cast<std::size_t>(seats));
        // The lowest count wins; a tie goes to the earlier seat.
        const auto lowest = std::ranges::min_element(end.pips) - end.pips.begin();
        // min_element returns the first of equal minimums, so pips of 9, 4 and 4 make seat 1 the
        // winner.
        EXPECT_EQ(end.winner, lowest) << "hand " << h;
    }
    // Without this the test would pass even if the loop had skipped every hand as unblocked.
    EXPECT_TRUE(sawBlocked) << "no blocked hand to judge in this seed's hands";
}

// The generated names read 3Seats and 4Seats, so a failure shows its table size.
INSTANTIATE_TEST_SUITE_P(Seats, TableSeatsTest, testing::Values(3, 4),
                         [](const testing::TestParamInfo<std::int32_t>& info) {
                             return std::to_string(info.param) + "Seats";
                         });

} // namespace

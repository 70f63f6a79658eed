// The hint beside the hand on the real table: on the human's turn it lights a tile the human can play and
// the end it goes to, fades, and rests for its cool-down; on the computer's turn it shows nothing.
#include "Engine2D/Ui/RectTransform.h"
#include "UI/HintButton.h"
#include "support/TablePlaythrough.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Dominoes::UI::HintButton;
using GameMode = GameConfigs::GameMode;

class TableHint : public testing::TestWithParam<GameMode> {
protected:
    TestSupport::TablePlaythrough table{GetParam(), 5, 0};
    HintButton* hint = nullptr;

    void SetUp() override {
        hint = table.Graph().FindObjectOfType<HintButton>();
        ASSERT_NE(hint, nullptr);
    }
    void TapHint() {
        table.headless.Tap(Engine2D::RectTransform::Of(*hint->GetGameObject()).ScreenRect().Center());
        table.headless.Step();
    }
    bool HumanCanPlay() const {
        // Any tile opens an empty line but a new game's, where the highest double leads.
        return table.human->IsMyTurn() && !table.game->endRound() &&
               (table.LineSize() == 0 || table.human->HasCardToPlay());
    }
    void ExpectAPlayableTileShown() {
        const auto shown = hint->Shown();
        ASSERT_NE(shown.chosenDomino, nullptr) << "the hint shows a tile";
        const auto& hand = table.human->dominoControllers();
        EXPECT_NE(std::find(hand.begin(), hand.end(), shown.chosenDomino), hand.end()) << "from the hand";
        EXPECT_TRUE(shown.chosenDomino->isHighLight());
        if (table.human->newGame() && table.human->FindMaxDoubleEnd() != nullptr) {
            EXPECT_EQ(shown.chosenDomino, table.human->FindMaxDoubleEnd())
                << "a game opens with the highest double";
        }
        if (table.LineSize() > 0) {
            const auto places = table.human->ListOfValidPlaces(shown.chosenDomino);
            ASSERT_TRUE(places.has_value()) << "a tile that fits";
            ASSERT_NE(shown.chosenPlace, nullptr);
            EXPECT_TRUE(shown.chosenPlace->isHighLight());
            EXPECT_NE(std::find(places->begin(), places->end(), shown.chosenPlace), places->end())
                << "at an end it fits";
        }
    }
};

TEST_P(TableHint, LightsAPlayableTileThenFadesAndRestsForItsCoolDown) {
    ASSERT_TRUE(
        table.headless.RunUntil([&] { return table.human->IsMyTurn() && !table.game->endRound(); }, 60.0));
    ASSERT_TRUE(table.headless.RunUntil([&] { return HumanCanPlay(); }, 30.0));
    if (table.LineSize() == 0) {
        // The hint for a lead names no end: the human opens, and the hint is asked on a later turn.
        TapHint();
        ExpectAPlayableTileShown();
        EXPECT_EQ(hint->Shown().chosenPlace, nullptr);
        table.human->AutoPlay();
        ASSERT_TRUE(table.headless.RunUntil([&] { return table.bot->IsMyTurn(); }, 30.0));
        ASSERT_TRUE(table.headless.RunUntil([&] { return HumanCanPlay(); }, 60.0));
        table.headless.RunFor(HintButton::COOL_DOWN_SECONDS);
    }
    ASSERT_GT(table.LineSize(), 0U);
    TapHint();
    ExpectAPlayableTileShown();
    auto* first = hint->Shown().chosenDomino;
    EXPECT_TRUE(hint->CoolingDown());

    table.headless.RunFor(HintButton::HINT_SECONDS + 0.5);
    ASSERT_TRUE(table.human->IsMyTurn()) << "the turn timer outlasts the hint";
    EXPECT_EQ(hint->Shown().chosenDomino, nullptr) << "the hint fades";
    EXPECT_FALSE(first->isHighLight());
    TapHint();
    EXPECT_EQ(hint->Shown().chosenDomino, nullptr) << "resting during its cool-down";

    table.headless.RunFor(HintButton::COOL_DOWN_SECONDS - HintButton::HINT_SECONDS);
    ASSERT_FALSE(hint->CoolingDown());
    ASSERT_TRUE(HumanCanPlay());
    TapHint();
    ExpectAPlayableTileShown();
    EXPECT_EQ(hint->Shown().chosenDomino, first) << "the same sight, the same advice";
}

// When the human opens a game holding a double, the hint may name no tile but the highest double.
TEST(TableHintOpening, NamesTheHighestDoubleWhenTheHumanOpensTheGame) {
    bool opened = false;
    for (std::uint64_t seed = 1; seed <= 12 && !opened; ++seed) {
        TestSupport::TablePlaythrough table{GameMode::Draw, seed, 0};
        table.headless.Step();
        auto* highest = table.human->FindMaxDoubleEnd();
        if (!table.human->IsMyTurn() || !table.human->newGame() || highest == nullptr) {
            continue;
        }
        opened = true;
        auto* hint = table.Graph().FindObjectOfType<HintButton>();
        table.headless.Tap(Engine2D::RectTransform::Of(*hint->GetGameObject()).ScreenRect().Center());
        table.headless.Step();
        EXPECT_EQ(hint->Shown().chosenDomino, highest) << "seed " << seed;
        EXPECT_EQ(hint->Shown().chosenPlace, nullptr);
    }
    EXPECT_TRUE(opened) << "no seed dealt the human the opening double";
}

TEST_P(TableHint, ShowsNothingOnTheComputersTurn) {
    // The human's turn timer plays for a human who does nothing, so the computer's turn comes.
    ASSERT_TRUE(table.headless.RunUntil([&] { return table.bot->IsMyTurn(); }, 120.0));
    TapHint();
    EXPECT_EQ(hint->Shown().chosenDomino, nullptr);
    EXPECT_FALSE(hint->CoolingDown()) << "a press that showed nothing costs nothing";
}

INSTANTIATE_TEST_SUITE_P(Modes, TableHint, testing::Values(GameMode::Block, GameMode::AllFives));

} // namespace

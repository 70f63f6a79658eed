// The scene classes over the rules: the stock's debug start-up from the store, and laying tile objects.
#include "Engine/Controller/BoardLayout.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine/Controller/TileController.h"
#include "Engine/Rules/ArgumentError.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Log.h"
#include "Engine2D/MemoryKeyValueStore.h"
#include "Engine2D/Random.h"
#include "Engine2D/SceneGraph.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Dominoes::Rules::ArgumentError;
using Dominoes::Rules::ArgumentNullError;

// A bare scene graph with a hand-driven clock and a store in memory, so the scene classes can be
// tried without a whole match around them.
class Table : public ::testing::Test {
protected:
    Table() { Engine2D::KeyValueStore::SetCurrent(store); }
    ~Table() override {
        // The current store is shared by the process, so a fresh empty one replaces this test's;
        // otherwise its keys would still be there for the next test.
        Engine2D::KeyValueStore::SetCurrent(std::make_shared<Engine2D::MemoryKeyValueStore>());
    }

    // Creation then the first frame's start, as the scene would run them.
    TileController* StartStock() {
        // The component reads the store during its start-up, so a test has to write its keys
        // before calling StartStock.
        auto* tiles = graph.CreateObject("Tiles")->AddComponent<TileController>();
        graph.CreateObject("Hands");
        // The clock is a member and keeps rising, so time never runs backwards when one test
        // starts several stocks. The frame's time is begun before the update that uses it.
        clock += 0.016;
        time.BeginFrame(clock);
        graph.RunUpdate();
        return tiles;
    }

    // Gives the tile its upper and lower values alone. A tile to be laid beside another also needs
    // its left and right values, which the tests set themselves.
    DominoController* NewTile(int upper, int lower) {
        auto* tile = graph.CreateObject("Domino")->AddComponent<DominoController>();
        tile->SetUpperLowerValues(upper, lower);
        return tile;
    }

    std::shared_ptr<Engine2D::MemoryKeyValueStore> store = std::make_shared<Engine2D::MemoryKeyValueStore>();
    double clock = 0.0;
    // Members are built in the order they are declared, and the scheduler and graph take
    // references to those before them, so this order must be kept.
    Engine2D::Time time{0.0};
    Engine2D::Scheduler scheduler{time};
    Engine2D::SceneGraph graph{time, scheduler};
};

// The record is used when the flag reads "True" and the record holds the whole set. A different
// flag, a null, a text cut in half or a single tile all fall back to the default order.
TEST_F(Table, StockStartsFromTheStoredRecordOnlyWhenAskedAndItIsTheWholeSet) {
    Dominoes::Rules::Stock shuffled;
    // A fixed seed makes the order repeatable, and the shuffle sets it apart from the default
    // order, so the two outcomes can be told from each other.
    Engine2D::Random random(9);
    shuffled.Shuffle(random);
    std::vector<Dominoes::Rules::DominoData> records;
    for (const auto& entry : shuffled.Entries()) {
        records.push_back(Dominoes::Rules::DominoData::FromTile(entry));
    }
    const auto good = Dominoes::Rules::ItemsToJson(records);
    struct Case {
        const char* loadGame;
        std::string record;
        bool used;
    };
    const Case cases[] = {
        {"True", good, true},
        {"false", good, false},
        {"yes", good, false},
        {"True", "null", false},
        {"True", good.substr(0, good.size() / 2), false},
        {"True", R"({"Items":[{"leftValue":-1,"rightValue":-1,"upperValue":0,"lowerValue":0}]})", false}};
    for (const auto& c : cases) {
        store->SetString("load_game", c.loadGame);
        store->SetString("debug_tiles", c.record);
        Engine2D::ScopedLogCapture log;
        auto* tiles = StartStock();
        ASSERT_EQ(tiles->dominoes.size(), 28U);
        // A default stock is unshuffled, so the fallback is checked tile by tile for its order and
        // not merely for holding 28 tiles.
        const auto expected = c.used ? shuffled : Dominoes::Rules::Stock{};
        for (std::size_t k = 0; k < 28; ++k) {
            EXPECT_TRUE(tiles->GetStock().Entries()[k].CompareValueTo(expected.Entries()[k])) << c.record;
            EXPECT_EQ(tiles->dominoes[k]->spriteIndex, expected.Entries()[k].spriteIndex);
        }
        EXPECT_EQ(store->GetString("debug_tiles"), c.record) << "the store is only read";
        // Destroying is deferred, so the pending objects are cleared at once; otherwise this
        // case's stock would still be in the graph when the next one starts.
        graph.Destroy(tiles->GetGameObject());
        graph.DestroyPending();
    }
}

TEST_F(Table, DrawnTilesAreNewObjectsAndTheBoardGivesTilesBack) {
    auto* tiles = StartStock();
    auto* board = graph.CreateObject("Board");
    tiles->luckyDominos = &board->GetTransform();
    auto* drawn = tiles->DrawCard();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->ownership(), DominoController::GameRole::Player1);
    EXPECT_TRUE(drawn->isObservableByAll());
    auto* lucky = tiles->DrawLuckyDomino();
    EXPECT_EQ(lucky->ownership(), DominoController::GameRole::BoneYard);
    EXPECT_FALSE(lucky->isObservableByAll());
    // Of 28 tiles one was drawn and one set aside, which leaves 26. Returning the second makes 27.
    EXPECT_EQ(tiles->GetStock().DrawableCount(), 26);
    tiles->ReturnToStock(*lucky);
    tiles->RemoveAllLuckyDomino();
    EXPECT_EQ(tiles->GetStock().DrawableCount(), 27);
    // The returned tile is the next one drawn. Values are compared, as drawing makes a new object.
    EXPECT_TRUE(tiles->DrawCard()->CompareValueTo(*lucky));
}

TEST_F(Table, LineRefusesNullAndUnfittingTilesWithoutRecordingThem) {
    auto* history = graph.CreateObject("History")->AddComponent<HistoryController>();
    // Written as try and catch instead of a throw assertion because the error's parameter name is
    // checked as well. ADD_FAILURE covers the case where nothing is thrown.
    try {
        history->Add(nullptr, nullptr, false);
        ADD_FAILURE();
    } catch (const ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "playedDomino");
    }
    auto* first = NewTile(6, 6);
    // With an empty line a null neighbour is accepted. The double becomes the spinner and so
    // starts the vertical list too.
    history->Add(first, nullptr, false);
    EXPECT_EQ(history->spinner(), first);
    EXPECT_EQ(history->verticalDominoes().size(), 1U);

    auto* stray = NewTile(1, 2);
    stray->SetLeftRightValues(1, 2);
    // Two ways to fail with the same error: a neighbour that is on the line but shares no value
    // with [1|2], and one that was never laid, here the tile itself.
    for (auto* place : {first, stray}) {
        try {
            history->Add(stray, place, true);
            ADD_FAILURE();
        } catch (const ArgumentError& error) {
            EXPECT_STREQ(error.what(), "No valid historyDomino");
            EXPECT_EQ(error.ParamName(), "historyDomino");
        }
    }
    EXPECT_EQ(history->historyDomino().size(), 1U);
    EXPECT_EQ(history->putPosition(), HistoryController::PutPosition::NA);

    auto* next = NewTile(6, 2);
    next->SetLeftRightValues(6, 2);
    // Attached after the first tile, so the next animated play is the first one that can be laid
    // out and flown.
    history->GetGameObject()->AddComponent<BoardLayout>()->Attach(*history);
    std::vector<const DominoController*> heard;
    // Added once the first tile is down, so the hook hears just the two that follow, whether or
    // not they are animated.
    history->AddTileLaidHook(
        [&](const HistoryController&, const DominoController& laid) { heard.push_back(&laid); });
    history->Add(next, first, true);
    EXPECT_TRUE(next->IsFlying()) << "laid out and flown to its place";
    auto* scratch = NewTile(2, 4);
    scratch->SetLeftRightValues(2, 4);
    history->Add(scratch, next, false);
    EXPECT_FALSE(scratch->IsFlying()) << "no layout without animation";
    EXPECT_EQ(heard, (std::vector<const DominoController*>{next, scratch})) << "every tile laid is heard";
    EXPECT_EQ(history->horizontalDominoes(), (std::vector<DominoController*>{first, next, scratch}));
    ASSERT_EQ(history->horizontalPositions().size(), 3U);
    // The double's centre is at 0, its neighbour 1.245 away and the third tile a full 1.665
    // further, at 2.91.
    EXPECT_FLOAT_EQ(history->horizontalPositions()[2].x, 1.245F + 1.665F);
    EXPECT_EQ(history->historyDomino().size(), 3U);
    // Clears the line, both its tiles and its spinner, but leaves the record of plays, which still
    // counts three.
    history->ResetHand();
    EXPECT_TRUE(history->horizontalDominoes().empty());
    EXPECT_EQ(history->spinner(), nullptr);
    EXPECT_EQ(history->historyDomino().size(), 3U) << "the debug record spans hands";
}

} // namespace

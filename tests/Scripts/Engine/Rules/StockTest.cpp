// The stock: creation order, dealing, drawing, the seeded shuffle and stored sets that are refused.
#include "Engine/Rules/Stock.h"

#include "Engine2D/Random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Dominoes::Rules::DominoData;
using Dominoes::Rules::ItemsFromJson;
using Dominoes::Rules::ItemsToJson;
using Dominoes::Rules::Ownership;
using Dominoes::Rules::Stock;
using Dominoes::Rules::Tile;

// Turns the entries into comparable records in stock order, so equality between two stocks also
// means equal order.
std::vector<DominoData> RecordsOf(const Stock& stock) {
    std::vector<DominoData> records;
    for (const auto& entry : stock.Entries()) {
        records.push_back(DominoData::FromTile(entry));
    }
    return records;
}

// The order is 0-0 to 0-6, then 1-1 to 1-6, and so on up to 6-6: 7 + 6 + 5 + 4 + 3 + 2 + 1 = 28
// pairs.
TEST(Stock, InitBuildsEveryPairOnceInCreationOrder) {
    Stock stock;
    stock.Init();
    std::size_t k = 0;
    for (int upper = 0; upper <= 6; ++upper) {
        for (int lower = upper; lower <= 6; ++lower, ++k) {
            const auto& entry = stock.Entries()[k];
            EXPECT_EQ(entry.upperValue, upper);
            EXPECT_EQ(entry.lowerValue, lower);
            EXPECT_EQ(entry.ownership, Ownership::BoneYard);
        }
    }
    // The counter advances with each pair checked, so equality here shows that the stock holds
    // nothing beyond those pairs.
    EXPECT_EQ(k, stock.Entries().size());
}

TEST(Stock, FourSeatDealEmptiesItAndResetHandRefillsIt) {
    Stock stock;
    for (int seat = 0; seat < 4; ++seat) {
        for (int i = 0; i < Dominoes::Rules::NUMDEAL; ++i) {
            // Copied before the draw, because drawing changes the owner of the entry. The index
            // relies on seven tiles per seat, so seat 3 ends at entry 27.
            const auto expected = stock.Entries()[static_cast<std::size_t>(seat * 7 + i)];
            const auto drawn = stock.DrawCard();
            ASSERT_TRUE(drawn.has_value());
            EXPECT_TRUE(drawn->CompareValueTo(expected));
            // DrawCard marks a tile as Player1 whichever seat it is meant for. The drawn tile
            // stays in the entries, and its owner alone says that it is gone.
            EXPECT_EQ(drawn->ownership, Ownership::Player1);
        }
    }
    EXPECT_FALSE(stock.IsDrawable());
    EXPECT_FALSE(stock.DrawCard().has_value());
    for (const auto& entry : stock.Entries()) {
        EXPECT_EQ(entry.ownership, Ownership::Player1);
    }
    stock.ResetHand();
    EXPECT_EQ(stock.DrawableCount(), 28);
}

TEST(Stock, TileGivenBackIsDrawnAgain) {
    Stock stock;
    const auto first = *stock.DrawCard();
    const auto second = *stock.DrawCard();
    stock.ReturnToStock(first.upperValue, first.lowerValue);
    // Drawing takes the first entry still in the stock, so the returned tile comes before those
    // never drawn. The next draw must skip the second tile, which is still out.
    EXPECT_TRUE(stock.DrawCard()->CompareValueTo(first));
    EXPECT_FALSE(stock.DrawCard()->CompareValueTo(second));
}

TEST(Stock, ShuffleIsAPermutationPinnedBySeed) {
    Stock a;
    Stock b;
    Engine2D::Random ra(42);
    Engine2D::Random rb(42);
    a.Shuffle(ra);
    b.Shuffle(rb);
    EXPECT_EQ(RecordsOf(a), RecordsOf(b));

    // 28 different identities among the entries show that the shuffle neither lost nor doubled a
    // tile.
    std::set<int> identities;
    for (const auto& entry : a.Entries()) {
        identities.insert(entry.spriteIndex);
    }
    EXPECT_EQ(identities.size(), 28U);

    // The deal of seed 42 by value: a changed shuffle or generator fails here. The first seven are the
    // first seat's hand.
    const std::vector<std::pair<int, int>> dealt{{0, 4}, {0, 5}, {1, 3}, {4, 4}, {2, 2}, {0, 2}, {3, 4},
                                                 {1, 5}, {3, 6}, {2, 4}, {2, 5}, {1, 6}, {3, 5}, {2, 6},
                                                 {1, 2}, {2, 3}, {0, 6}, {4, 6}, {5, 5}, {0, 0}, {0, 1},
                                                 {0, 3}, {5, 6}, {6, 6}, {1, 4}, {4, 5}, {3, 3}, {1, 1}};
    std::vector<std::pair<int, int>> order;
    for (const auto& entry : a.Entries()) {
        order.emplace_back(entry.upperValue, entry.lowerValue);
    }
    EXPECT_EQ(order, dealt);
    // Drawing follows the shuffled order from the front, which is why the first seven entries make
    // up the first hand.
    for (std::size_t i = 0; i < static_cast<std::size_t>(Dominoes::Rules::NUMDEAL); ++i) {
        const auto drawn = a.DrawCard();
        ASSERT_TRUE(drawn.has_value());
        EXPECT_EQ(std::make_pair(drawn->upperValue, drawn->lowerValue), dealt[i]);
    }
}

TEST(Stock, StoredRecordRoundTripsInItsOrder) {
    Stock shuffled;
    Engine2D::Random random(7);
    shuffled.Shuffle(random);
    const auto json = ItemsToJson(RecordsOf(shuffled));
    // A search from the back limited to position 0 is a test for a prefix. It pins the key order
    // of the stored text and the -1 that upright tiles carry in the unused pair.
    EXPECT_EQ(json.rfind(R"({"Items":[{"leftValue":-1,"rightValue":-1,"upperValue":)", 0), 0U);

    const auto records = ItemsFromJson(json);
    ASSERT_TRUE(records.has_value());
    Stock restored;
    // InitFromRecords returns a value only when it refuses the records, so an empty result is
    // success.
    EXPECT_FALSE(restored.InitFromRecords(*records).has_value());
    EXPECT_EQ(RecordsOf(restored), RecordsOf(shuffled));
}

TEST(Stock, RecordThatIsNotTheFullSetIsRefusedAndTheRegularSetBuilt) {
    const auto full = RecordsOf(Stock{});
    auto shortList = full;
    shortList.pop_back();
    auto repeated = full;
    // Overwriting one record keeps the length at 28, so a check of the size alone would not catch
    // the repeat.
    repeated[3] = repeated[4];
    auto outOfRange = full;
    outOfRange[0].upperValue = 9;
    for (const auto& records : {shortList, repeated, outOfRange, std::vector<DominoData>{}}) {
        Stock stock;
        Engine2D::Random random(3);
        // The stock is shuffled beforehand so that finding the regular order afterwards proves a
        // rebuild and not a stock left as it was.
        stock.Shuffle(random);
        EXPECT_TRUE(stock.InitFromRecords(records).has_value());
        EXPECT_EQ(RecordsOf(stock), full);
    }
}

// The cases go from no object at all, through a wrong type for the list, missing keys, a number
// stored as text and a number too large for a 32-bit int, to text cut off in the middle. Each must
// also give a reason.
TEST(Stock, MalformedItemsRecordsAreRefused) {
    for (const std::string json :
         {"", "null", "[1,2]", R"({"Items":3})", R"({"Items":[{"leftValue":-1}]})",
          R"({"Items":[{"leftValue":-1,"rightValue":-1,"upperValue":"1","lowerValue":2}]})",
          R"({"Items":[{"leftValue":-1,"rightValue":-1,"upperValue":1e12,"lowerValue":2}]})",
          R"({"Items":[)"}) {
        std::string why;
        EXPECT_FALSE(ItemsFromJson(json, &why).has_value()) << json;
        EXPECT_FALSE(why.empty()) << json;
    }
}

} // namespace

namespace {

// The identity ignores orientation, so this compares two deals purely by which tile stands where.
std::vector<int> IdsOf(const Stock& stock) {
    std::vector<int> ids;
    for (const auto& entry : stock.Entries()) {
        ids.push_back(entry.spriteIndex);
    }
    return ids;
}

// Deal must start from the full set in a fixed order. Here one stock has been shuffled and has
// lost a tile, yet the same number gives both the same order and makes all 28 tiles drawable
// again.
TEST(Stock, ADealNumberAloneGivesTheDealWhateverCameBefore) {
    Stock fresh;
    fresh.Deal(12345);
    Stock used;
    Engine2D::Random earlier(3);
    used.Shuffle(earlier);
    *used.DrawCard();
    used.Deal(12345);
    EXPECT_EQ(IdsOf(used), IdsOf(fresh));
    EXPECT_EQ(used.DrawableCount(), 28);
    // DealOrder computes the same order from the number without needing a stock.
    const auto order = Dominoes::Rules::DealOrder(12345);
    EXPECT_EQ(IdsOf(fresh), std::vector<int>(order.begin(), order.end()));
    // Pinned, so a changed shuffle or source is noticed.
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 7),
              (std::vector<int>{0, 17, 23, 5, 20, 14, 4}));
}

// The source carries state, so each call moves it on and the hands of a game get different numbers
// in a repeatable sequence.
TEST(Stock, AGameSeedGivesItsDealNumbersInTurn) {
    auto source = Dominoes::Rules::DealNumberSource(Dominoes::Rules::GameSeed(41, 1));
    std::vector<std::uint32_t> numbers;
    for (int hand = 0; hand < 3; ++hand) {
        numbers.push_back(Dominoes::Rules::NextDealNumber(source));
    }
    EXPECT_EQ(numbers, (std::vector<std::uint32_t>{4000715788U, 2295281275U, 2653208677U}));
    // Game seed and game number are combined by addition, 41 + 1 = 42, so this source starts the
    // same sequence and yields the same first number.
    auto same = Dominoes::Rules::DealNumberSource(42);
    EXPECT_EQ(Dominoes::Rules::NextDealNumber(same), numbers.front()) << "game 1 at 41 is game 0 at 42";
}

} // namespace

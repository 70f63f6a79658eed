// Sorting cameras and canvases by depth or order: equal keys stay in the order they were found.
#include "Engine2D/StableSort.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using Entry = std::pair<int, char>;

// Each list pairs a sort key with a letter that the sort never sees, so the letters show whether
// entries with equal keys kept their order.
struct SortCase {
    std::vector<Entry> items;
    std::vector<Entry> sorted;
};

class StableSortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(StableSortTest, SortsByTheKeyAndKeepsTheOrderOfEqualKeys) {
    auto items = GetParam().items;
    Engine2D::StableSortBy(items, [](const Entry& entry) { return entry.first; });
    EXPECT_EQ(items, GetParam().sorted);
}

INSTANTIATE_TEST_SUITE_P(Lists, StableSortTest,
                         ::testing::Values(SortCase{{}, {}}, SortCase{{{1, 'a'}}, {{1, 'a'}}},
                                           SortCase{{{2, 'a'}, {1, 'b'}, {2, 'c'}, {0, 'd'}, {1, 'e'}},
                                                    {{0, 'd'}, {1, 'b'}, {1, 'e'}, {2, 'a'}, {2, 'c'}}},
                                           SortCase{{{3, 'a'}, {3, 'b'}, {3, 'c'}},
                                                    {{3, 'a'}, {3, 'b'}, {3, 'c'}}}));

} // namespace

// Seat profiles: random names and levels, given values and the reset.
#include "Data/PlayerProfile.h"

#include "Engine2D/Random.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// Covers the three ways a seat gets its identity: drawn at random by the default constructor,
// given by the caller, or moved to another name when the drawn one is taken. Seeding the shared
// generator makes the random draws repeat from run to run. The pool is an ordered list, and its
// order decides which replacement name comes next.
TEST(PlayerProfile, RandomProfilesUseEveryNameAndLevelsOneToNine) {
    Engine2D::Random::Shared().Seed(1234);
    std::set<std::string> names;
    std::set<std::int32_t> levels;
    // With ten names, the chance that 500 even draws miss a given one is about 0.9^500,
    // practically nil.
    for (int i = 0; i < 500; ++i) {
        const PlayerProfile profile;
        names.insert(profile.name);
        levels.insert(profile.level);
        EXPECT_EQ(profile.score, 0);
        EXPECT_EQ(profile.id, 0);
        EXPECT_TRUE(profile.authorizedId.empty());
    }
    EXPECT_EQ(names, std::set<std::string>(PlayerProfile::names.begin(), PlayerProfile::names.end()));
    EXPECT_EQ(levels, (std::set<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(PlayerProfile, GivenValuesAndReset) {
    PlayerProfile profile("Ada", "uid-7", 12, 340);
    EXPECT_EQ(profile.name, "Ada");
    EXPECT_EQ(profile.authorizedId, "uid-7");
    EXPECT_EQ(profile.level, 12);
    EXPECT_EQ(profile.score, 340);
    // Reset does not give back a fresh profile: the id becomes -1 where a new one has 0, and the
    // name is left empty instead of drawn.
    profile.Reset();
    EXPECT_EQ(profile.level, 1);
    EXPECT_EQ(profile.score, 0);
    EXPECT_EQ(profile.id, -1);
    EXPECT_TRUE(profile.name.empty());
    EXPECT_TRUE(profile.authorizedId.empty());
}

TEST(PlayerProfile, ADrawnNameAlreadySeatedMovesToTheNextFreeNameOfThePool) {
    struct Case {
        std::string drawn;
        std::vector<std::string> taken;
        std::string expected;
    };
    // The search starts at the drawn name and steps forward. For Lily, the last in the pool, it
    // wraps to Oliver, finds that taken too and stops at Harry. When the whole pool is taken, the
    // drawn name comes back as a duplicate.
    const std::vector<Case> cases{
        {"Jack", {}, "Jack"},
        {"Jack", {"Oliver", "Lily"}, "Jack"},
        {"Jack", {"Jack"}, "Charlie"},
        {"Jack", {"Jack", "Charlie"}, "Isla"},
        {"Lily", {"Lily", "Oliver"}, "Harry"}, // round the end of the pool
        {"Ada", {"Ada"}, "Ada"},               // not one of the pool's names
        {"Oliver",
         {"Oliver", "Harry", "George", "Jack", "Charlie", "Isla", "Emily", "Isabella", "Ella", "Lily"},
         "Oliver"}, // no name left
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerProfile::DistinctName(c.drawn, c.taken), c.expected) << c.drawn;
    }
}

} // namespace

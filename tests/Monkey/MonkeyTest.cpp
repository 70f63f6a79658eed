// The seeded monkey over the whole program, in shards that ctest runs side by side: a million events in
// all (a tenth of that under the sanitizers), each shard a player's first launch on a fresh store and two
// relaunches on it, with the program's own settings and its native side on the virtual clock, so a failing
// seed replays exactly.
//
// Replay one (the relaunches fall at the same events only for the same count):
//   DOMINOES_MONKEY_SEED=<seed> DOMINOES_MONKEY_EVENTS=<events> tests_Monkey --gtest_filter='*/0'

#include "Monkey/Monkey.h"

#include "Data/Configs.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::int64_t EVENTS = 100'000;
#else
constexpr std::int64_t EVENTS = 1'000'000;
#endif
constexpr int SHARDS = 10;
constexpr std::uint64_t FIRST_SEED = 7001;
// Relaunches on the same store: the rating request asks from the second launch on.
constexpr int LAUNCHES = 3;

std::optional<std::uint64_t> FromEnvironment(const char* name) {
    if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
        return std::strtoull(value, nullptr, 10);
    }
    return std::nullopt;
}

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, EveryRuleHoldsWhateverIsTouched) {
    const auto seed = FromEnvironment("DOMINOES_MONKEY_SEED").value_or(FIRST_SEED + GetParam());
    const auto events =
        static_cast<std::int64_t>(FromEnvironment("DOMINOES_MONKEY_EVENTS").value_or(EVENTS / SHARDS));
    Monkey::Monkey monkey(seed, LAUNCHES);
    const bool held = monkey.Run(events);
    std::cout << "monkey seed " << seed << ", " << events << " events\n"
              << monkey.Reached().Describe() << "\n";
    ASSERT_TRUE(held) << monkey.Failure();
    // A monkey that never gets past the menu proves little.
    EXPECT_TRUE(monkey.Reached().scenes.contains(std::string(Configs::SCENE_GAME_OFFLINE)))
        << monkey.Reached().Describe();
}

INSTANTIATE_TEST_SUITE_P(Shards, MonkeyTest, testing::Range(0, SHARDS));

} // namespace

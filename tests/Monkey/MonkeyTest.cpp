// The seeded monkey over the whole program, in shards that ctest runs side by side: a million events in
// all (a tenth of that under the sanitizers), each shard a first launch on a fresh store with the program's
// own settings and its native side on the virtual clock, so a failing seed replays exactly.
//
// Replay one: DOMINOES_MONKEY_SEED=<seed> DOMINOES_MONKEY_EVENTS=<event + 1> tests_Monkey
#include "Monkey/Monkey.h"

#include "Data/Configs.h"
#include "Runtime/Services/FirebaseRuntime.h"
#include "support/FakeFirebaseSdk.h"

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

std::optional<std::uint64_t> FromEnvironment(const char* name) {
    if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
        return std::strtoull(value, nullptr, 10);
    }
    return std::nullopt;
}

// The program as a player gets it, headless, with the desktop ad networks and store answering on the
// frame clock.
ProgramOptions MonkeyOptions() {
    ProgramOptions options;
    options.headless = true;
    options.nativeOnFrameClock = true;
    return options;
}

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, EveryRuleHoldsWhateverIsTouched) {
    const auto seed = FromEnvironment("DOMINOES_MONKEY_SEED").value_or(FIRST_SEED + GetParam());
    const auto events =
        static_cast<std::int64_t>(FromEnvironment("DOMINOES_MONKEY_EVENTS").value_or(EVENTS / SHARDS));
    TestSupport::JourneyDriver driver(std::make_shared<Engine2D::MemoryKeyValueStore>(), seed, "en",
                                      MonkeyOptions());
    // Firebase is there and answers at once (the desktop one would answer from its own thread).
    auto firebase = std::make_shared<OvraTest::FakeFirebaseSdk>();
    firebase->dependencies.TrySetResult(Ovra::DependencyStatus::Available);
    firebase->FinishFetch(0);
    Ovra::FirebaseRuntime::Install(firebase);
    Monkey::Monkey monkey(driver, seed);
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

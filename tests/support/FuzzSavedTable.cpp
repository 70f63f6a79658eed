// The fuzz body of a saved game as the store holds it: its seats, win score, stake, totals and counters,
// and the opponent chosen for it.
#include "Data/DataManager.h"
#include "Data/Difficulty.h"
#include "Data/MatchInfo.h"
#include "Data/MatchSetup.h"
#include "Data/Stakes.h"
#include "Engine/Controller/MatchRecords.h"
#include "Engine/Rules/Scoring.h"
#include "Engine2D/BoundedJson.h"
#include "Engine2D/Engine.h"
#include "support/FuzzTargets.h"
#include "support/ScopedMemoryStore.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace TestSupport::Fuzz {

namespace {

// The most points a hand can score: every pip of the set.
constexpr std::int32_t MOST_HAND_POINTS = 168;

bool FitsInt32(const nlohmann::json& value) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    }
    return value.is_number_integer() && value.get<std::int64_t>() >= Limits::min() &&
           value.get<std::int64_t>() <= Limits::max();
}

// Each member as the store would hold it: a 32-bit integer, a float or a text.
void Store(const nlohmann::json& record) {
    auto& store = Engine2D::KeyValueStore::Current();
    for (const auto& [key, value] : record.items()) {
        if (FitsInt32(value)) {
            store.SetInt(key, value.get<std::int32_t>());
        } else if (value.is_number()) {
            store.SetFloat(key, value.get<float>());
        } else if (value.is_string()) {
            store.SetString(key, value.get<std::string>());
        }
    }
}

Finding SeatedWithin(const MatchInfo& info) {
    if (info.numPlayer < 2 || info.numPlayer > 4 || info.numReadyPlayer != info.numPlayer) {
        return "a saved game was seated at " + std::to_string(info.numPlayer) + " seats";
    }
    if (info.winScore <= 0) {
        return "a saved game plays to " + std::to_string(info.winScore);
    }
    if (info.betValue != 0 && !Dominoes::Stakes::IsStake(info.betValue)) {
        return "a saved game plays for " + std::to_string(info.betValue) + ", which is no stake";
    }
    return std::nullopt;
}

// A visit that continues the saved game of `mode` and plays one hand of the most points to every seat.
Finding ContinueAndPlayAHand(GameConfigs::GameMode mode) {
    auto& info = Dominoes::MatchSetup::Info();
    info.mode = mode;
    Dominoes::MatchSetup::ContinueSavedGame();
    if (auto finding = SeatedWithin(info)) {
        return finding;
    }
    MatchRecords records(mode, [] { return std::int64_t{1'700'000'000}; });
    records.SetSeatCount(static_cast<std::size_t>(info.numPlayer));
    records.SetTopBar({[](const std::string&) {}, [](const std::string&) {}, [](const std::string&) {}});
    records.GetTotalScore();
    records.GetRoundCount();
    records.UpdateTopBar();
    const auto before = records.Totals();
    const auto hands = records.roundCount();
    for (std::int32_t seat = 0; seat < info.numPlayer; ++seat) {
        records.AddScore(seat, MOST_HAND_POINTS);
    }
    records.CountFinishedHand();
    const auto after = records.Totals();
    for (std::size_t seat = 0; seat < after.size(); ++seat) {
        if (after[seat] < before[seat]) {
            return "a seat's total went from " + std::to_string(before[seat]) + " to " +
                   std::to_string(after[seat]) + " on winning points";
        }
    }
    if (records.roundCount() < hands) {
        return "the hand counter went back from " + std::to_string(hands);
    }
    Dominoes::Rules::GameWinner(after, info.winScore);
    return std::nullopt;
}

} // namespace

Finding SavedTable(Input input) {
    const auto record = Engine2D::BoundedJson::Parse<nlohmann::json>(Text(input), nullptr);
    if (!record || !record->is_object()) {
        return std::nullopt;
    }
    ScopedMemoryStore store;
    Store(*record);
    // The opponent chosen for the table.
    if (Dominoes::DifficultySetting::Parse(
            Dominoes::DifficultySetting::Name(Dominoes::DifficultySetting::Get())) == std::nullopt) {
        return "the stored difficulty reads as none of the three";
    }
    // The match setup lives on the game's progress, an object of a running engine.
    const Engine2D::Engine engine;
    DataManager::Reopen();
    for (const auto mode :
         {GameConfigs::GameMode::Draw, GameConfigs::GameMode::Block, GameConfigs::GameMode::AllFives}) {
        if (auto finding = ContinueAndPlayAHand(mode)) {
            return finding;
        }
    }
    return std::nullopt;
}

} // namespace TestSupport::Fuzz

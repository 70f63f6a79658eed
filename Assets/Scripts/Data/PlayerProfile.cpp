// Random and given seat profiles, and their reset.
#include "Data/PlayerProfile.h"

#include "Engine2D/Random.h"

#include <algorithm>
#include <utility>

namespace {
constexpr std::int32_t kRandomLevelMin = 1;
constexpr std::int32_t kRandomLevelMax = 9;
} // namespace

PlayerProfile::PlayerProfile() {
    auto& random = Engine2D::Random::Shared();
    // The name is drawn before the level, both from the shared source, so reordering these draws
    // changes what a seeded run produces.
    name = std::string(
        names[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(names.size())))]);
    // The upper bound is exclusive, so the + 1 lets level 9 come up.
    level = random.Range(kRandomLevelMin, kRandomLevelMax + 1);
}

PlayerProfile::PlayerProfile(std::string name, std::string uid, std::int32_t level, std::int32_t score)
    : level(level), name(std::move(name)), score(score), authorizedId(std::move(uid)) {}

void PlayerProfile::Reset() {
    level = 1;
    score = 0;
    // A reset profile is told apart from a newly built one by this -1, since `id` starts at 0.
    id = -1;
    name.clear();
    authorizedId.clear();
}

std::string PlayerProfile::DistinctName(const std::string& drawn, std::span<const std::string> taken) {
    const auto isTaken = [taken](std::string_view name) {
        return std::find(taken.begin(), taken.end(), name) != taken.end();
    };
    const auto at = std::find(names.begin(), names.end(), drawn);
    if (!isTaken(drawn) || at == names.end()) {
        return drawn;
    }
    const auto start = static_cast<std::size_t>(at - names.begin());
    // Starting at 1 and stopping before the size tries each other name once. From "Lily" at index
    // 9, step 1 wraps to index 0, "Oliver".
    for (std::size_t step = 1; step < names.size(); ++step) {
        const auto candidate = names[(start + step) % names.size()];
        if (!isTaken(candidate)) {
            return std::string(candidate);
        }
    }
    return drawn;
}

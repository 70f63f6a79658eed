// Random and given seat profiles, and their reset.
#include "Data/PlayerProfile.h"

#include "Engine2D/Random.h"

#include <utility>

namespace {
constexpr std::int32_t kRandomLevelMin = 1;
constexpr std::int32_t kRandomLevelMax = 9;
} // namespace

PlayerProfile::PlayerProfile() {
    auto& random = Engine2D::Random::Shared();
    name = std::string(
        names[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(names.size())))]);
    level = random.Range(kRandomLevelMin, kRandomLevelMax + 1);
}

PlayerProfile::PlayerProfile(std::string name, std::string uid, std::int32_t level, std::int32_t score)
    : level(level), name(std::move(name)), score(score), authorizedId(std::move(uid)) {}

void PlayerProfile::Reset() {
    level = 1;
    score = 0;
    id = -1;
    name.clear();
    authorizedId.clear();
}

// Reading and writing the difficulty through the key-value store.
#include "Data/Difficulty.h"

#include "Engine2D/KeyValueStore.h"

namespace Dominoes {

Difficulty DifficultySetting::Get() {
    const auto stored = Engine2D::KeyValueStore::Current().GetInt(key, static_cast<std::int32_t>(DEFAULT));
    // The check must come before the cast: a stored -1 or 3 becomes Normal, so Name can index
    // NAMES with whatever Get returns.
    if (stored < 0 || stored >= static_cast<std::int32_t>(NAMES.size())) {
        return DEFAULT;
    }
    return static_cast<Difficulty>(stored);
}

void DifficultySetting::Set(Difficulty difficulty) {
    Engine2D::KeyValueStore::Current().SetInt(key, static_cast<std::int32_t>(difficulty));
}

std::string_view DifficultySetting::Name(Difficulty difficulty) {
    // No bounds check here: `difficulty` must be one of the three enumerators.
    return NAMES[static_cast<std::size_t>(difficulty)];
}

// The match is exact, and the position found is the value: "hard" at index 2 gives Hard, while
// "Hard" gives nullopt.
std::optional<Difficulty> DifficultySetting::Parse(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) {
            return static_cast<Difficulty>(i);
        }
    }
    return std::nullopt;
}

} // namespace Dominoes

// The engine's JSON value: objects keep their insertion order, as the game's documents are written.
#pragma once

#include <nlohmann/json.hpp>

namespace Engine2D {

using Json = nlohmann::ordered_json;

} // namespace Engine2D

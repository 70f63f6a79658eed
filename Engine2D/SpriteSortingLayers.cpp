// The sorting layer table.
#include "Engine2D/SpriteSortingLayers.h"

#include "Engine2D/Log.h"

#include <algorithm>
#include <set>

namespace Engine2D {

namespace {

// Holds the one process-wide list of layer names, where a name's position is its draw rank, and
// the unknown names already reported. IndexOf searches the list on each call, so a new list from
// Set applies to the next lookup.
struct LayerTable {
    std::vector<std::string> names{"Default"};
    std::set<std::string, std::less<>> warned;
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

} // namespace

void SpriteSortingLayers::Set(std::vector<std::string> namesInDrawOrder) {
    Table().names = std::move(namesInDrawOrder);
}

const std::vector<std::string>& SpriteSortingLayers::Names() {
    return Table().names;
}

std::int32_t SpriteSortingLayers::IndexOf(std::string_view name) {
    auto& table = Table();
    const auto at = [&](std::string_view wanted) {
        return std::find(table.names.begin(), table.names.end(), wanted);
    };
    if (auto found = at(name); found != table.names.end()) {
        return static_cast<std::int32_t>(found - table.names.begin());
    }
    if (table.warned.insert(std::string(name)).second) {
        Log::Warning("Unknown sorting layer '" + std::string(name) + "', sorting it as Default");
    }
    auto fallback = at("Default");
    // With {"Board", "Default"} an unknown name gets 1; a list without "Default", or an empty one,
    // gives 0.
    return fallback != table.names.end() ? static_cast<std::int32_t>(fallback - table.names.begin()) : 0;
}

} // namespace Engine2D

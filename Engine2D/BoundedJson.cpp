// Size- and depth-limited JSON parsing.
#include "Engine2D/BoundedJson.h"

#include <fstream>
#include <string>

namespace Engine2D {

nlohmann::json ParseBoundedJson(std::string_view text, std::size_t maxBytes, int maxDepth,
                                std::string_view what) {
    using Json = nlohmann::json;
    if (text.size() > maxBytes) {
        throw BoundedJsonError(std::string(what) + " is larger than " + std::to_string(maxBytes) + " bytes");
    }
    const Json::parser_callback_t depthGuard = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > maxDepth) {
            throw BoundedJsonError(std::string(what) + " nests deeper than " + std::to_string(maxDepth) +
                                   " levels");
        }
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), depthGuard);
    } catch (const Json::exception& error) {
        throw BoundedJsonError(std::string(what) + " is not JSON: " + error.what());
    }
}

std::optional<std::string> ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string text(maxBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

} // namespace Engine2D

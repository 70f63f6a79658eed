// Size and depth bounds for outside JSON, checked by one pass over the text.
#include "Engine2D/BoundedJson.h"

#include "Engine2D/Log.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace Engine2D {

namespace {

std::string Bytes(std::size_t count) {
    return std::to_string(count) + " bytes";
}

// The deepest nesting of arrays and objects, counting brackets outside strings; stops early once past
// `limit`. Malformed text may count wrong, but the parser refuses it anyway.
std::size_t NestingDepth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

} // namespace

std::optional<std::string> BoundedJson::BoundsProblem(std::string_view text, Bounds bounds) {
    if (text.size() > bounds.maxBytes) {
        return "it is longer than " + Bytes(bounds.maxBytes);
    }
    if (NestingDepth(text, bounds.maxDepth) > bounds.maxDepth) {
        return "it is nested deeper than " + std::to_string(bounds.maxDepth) + " levels";
    }
    return std::nullopt;
}

std::optional<std::string> BoundedJson::ReadFile(const std::filesystem::path& path, std::size_t maxBytes,
                                                 std::string* problem) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::string reason;
    if (error) {
        reason = "it cannot be read: " + error.message();
    } else if (size > maxBytes) {
        reason = "it is longer than " + Bytes(maxBytes);
    } else {
        std::ifstream in(path, std::ios::binary);
        std::string text(static_cast<std::size_t>(size), '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        // A file that grew since its size was taken is read up to the bound and no further.
        if (in.gcount() == static_cast<std::streamsize>(text.size()) &&
            in.peek() == std::char_traits<char>::eof()) {
            return text;
        }
        reason = in.gcount() < static_cast<std::streamsize>(text.size()) ? "it cannot be read"
                                                                         : "it changed while it was read";
    }
    if (problem != nullptr) {
        *problem = std::move(reason);
    }
    return std::nullopt;
}

void BoundedJson::WarnRefused(std::string_view what, std::string_view problem) {
    Log::Warning(std::string(what) + " is refused: " + std::string(problem));
}

nlohmann::json ParseBoundedJson(std::string_view text, std::size_t maxBytes, int maxDepth,
                                std::string_view what) {
    std::string problem;
    const JsonBounds bounds{maxBytes, static_cast<std::size_t>(std::max(maxDepth, 0))};
    auto document = BoundedJson::Parse<nlohmann::json>(text, &problem, bounds);
    if (!document) {
        throw BoundedJsonError(std::string(what) + " is refused: " + problem);
    }
    return std::move(*document);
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

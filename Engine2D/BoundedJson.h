// Reading JSON that comes from outside the program (files, stored text, configuration, peers): bounded in
// size and in nesting depth, so hostile text is refused before anything walks it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine2D {

// Far beyond any document the game writes or ships, well short of what would hurt a phone.
struct JsonBounds {
    static constexpr std::size_t DEFAULT_MAX_BYTES = std::size_t{4} << 20;
    static constexpr std::size_t DEFAULT_MAX_DEPTH = 64;

    std::size_t maxBytes = DEFAULT_MAX_BYTES;
    std::size_t maxDepth = DEFAULT_MAX_DEPTH;
};

class BoundedJson {
public:
    using Bounds = JsonBounds;
    static constexpr std::size_t DEFAULT_MAX_BYTES = JsonBounds::DEFAULT_MAX_BYTES;
    static constexpr std::size_t DEFAULT_MAX_DEPTH = JsonBounds::DEFAULT_MAX_DEPTH;

    // Why `text` is out of bounds (too long, nested too deep), or nothing when it is within them. Only a
    // linear scan: no document is built.
    static std::optional<std::string> BoundsProblem(std::string_view text, Bounds bounds = {});

    // The document, or nothing with the reason in `problem` (out of bounds, or not JSON). Never throws
    // for any text.
    template <typename Document>
    static std::optional<Document> Parse(std::string_view text, std::string* problem, Bounds bounds = {}) {
        if (auto outOfBounds = BoundsProblem(text, bounds)) {
            return Refuse<Document>(problem, std::move(*outOfBounds));
        }
        Document document = Document::parse(text, nullptr, false);
        if (document.is_discarded()) {
            return Refuse<Document>(problem, "it is not JSON");
        }
        return document;
    }

    // Parse, with one warning "<what> is refused: <reason>" when the text is refused.
    template <typename Document>
    static std::optional<Document> Read(std::string_view text, std::string_view what, Bounds bounds = {}) {
        std::string problem;
        auto document = Parse<Document>(text, &problem, bounds);
        if (!document) {
            WarnRefused(what, problem);
        }
        return document;
    }

    // A file's bytes; nothing with the reason in `problem` when it cannot be read or is longer than
    // `maxBytes` (then it is not read at all).
    static std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes,
                                               std::string* problem);

    static void WarnRefused(std::string_view what, std::string_view problem);

private:
    template <typename Document>
    static std::optional<Document> Refuse(std::string* problem, std::string reason) {
        if (problem != nullptr) {
            *problem = std::move(reason);
        }
        return std::nullopt;
    }
};

// The throwing form, for readers that turn every refusal into their own failure.
class BoundedJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws BoundedJsonError naming `what` ("the products file") and why it is refused.
nlohmann::json ParseBoundedJson(std::string_view text, std::size_t maxBytes, int maxDepth,
                                std::string_view what);

// The file's bytes, at most one past `maxBytes` (enough for the parse to refuse it); none when it cannot
// be opened.
std::optional<std::string> ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes);

} // namespace Engine2D

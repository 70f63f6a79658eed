// Reading outside JSON files within bounds, and the warning and throwing forms of a refusal.
#include "Engine2D/BoundedJson.h"

#include "Engine2D/Log.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace Engine2D {

namespace {

// Reads files under a size limit and turns refused JSON into a warning or an exception.
// BoundedJson::ReadFile insists on the length it measured and gives a reason when it refuses,
// ReadBoundedFile takes what it finds up to one byte past the limit, and ParseBoundedJson works on
// text already in memory and throws on a refusal.
std::string Bytes(std::size_t count) {
    return std::to_string(count) + " bytes";
}

} // namespace

std::optional<std::string> BoundedJson::ReadFile(const std::filesystem::path& path, std::size_t maxBytes,
                                                 std::string* problem) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::string reason;
    if (error) {
        reason = "it cannot be read: " + error.message();
    } else if (size > maxBytes) {
        // A file of exactly maxBytes still passes.
        reason = "it is longer than " + Bytes(maxBytes);
    } else {
        std::ifstream in(path, std::ios::binary);
        // Allocated only after the size check, so the buffer stays within maxBytes.
        std::string text(static_cast<std::size_t>(size), '\0');
        // An empty file passes too: zero bytes are asked for, zero arrive, and peek finds the end.
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        // A file that grew since its size was taken is read up to the bound and no further.
        if (in.gcount() == static_cast<std::streamsize>(text.size()) &&
            in.peek() == std::char_traits<char>::eof()) {
            return text;
        }
        // Fewer bytes than measured count as unreadable; the full number with more to follow means
        // the file grew.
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
    // A negative depth becomes 0 before the cast, which would otherwise turn -1 into a huge limit.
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
    // The extra byte lets the caller recognise a file that is too long: with a limit of 100, a
    // result of 101 characters means more than the limit, and 100 or fewer is what the file held.
    std::string text(maxBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Cuts off the zeros that the read did not overwrite.
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

} // namespace Engine2D

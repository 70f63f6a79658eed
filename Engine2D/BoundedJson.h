// JSON from outside the program (files, store answers), parsed with a size and a depth limit, so a hostile
// file is refused with a reason instead of exhausting memory or the stack.
#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine2D {

class BoundedJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws BoundedJsonError naming `what` ("the products file") and the limit passed, or the parse error.
nlohmann::json ParseBoundedJson(std::string_view text, std::size_t maxBytes, int maxDepth,
                                std::string_view what);

// The file's bytes, at most one past `maxBytes` (enough for the parse to refuse it); none when it cannot
// be opened.
std::optional<std::string> ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes);

} // namespace Engine2D

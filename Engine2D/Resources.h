// Loads data by path relative to ordered root folders; the first root that has the file wins, so a file
// dropped into the source resources replaces a generated one.
#pragma once

#include "Engine2D/Json.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine2D {

class Resources {
public:
    // DOMINOES_RESOURCES (folders separated by ':'), the source tree's Assets/Resources, the generated
    // Resources folder, then Resources next to the program.
    static std::vector<std::filesystem::path> DefaultRoots();

    Resources() : Resources(DefaultRoots()) {}
    explicit Resources(std::vector<std::filesystem::path> roots) : _roots(std::move(roots)) {}

    const std::vector<std::filesystem::path>& Roots() const { return _roots; }
    void SetRoots(std::vector<std::filesystem::path> roots) { _roots = std::move(roots); }

    // `path` is relative, '/'-separated, without extension (an exact name with one is tried first).
    // Paths that are absolute or climb out with ".." are refused: they find nothing.
    std::optional<std::filesystem::path> Find(std::string_view path,
                                              std::initializer_list<std::string_view> extensions) const;
    // Every file that answers `path`, in root order: the first is the one in use, the later ones its
    // built-in twins.
    std::vector<std::filesystem::path> FindAll(std::string_view path,
                                               std::initializer_list<std::string_view> extensions) const;
    bool Exists(std::string_view path) const;

    // Why a file found for a path cannot serve, or nothing when it can.
    using TextCheck = std::function<std::optional<std::string>(const std::string& text)>;
    using JsonCheck = std::function<std::optional<std::string>(const Json& document)>;

    // The first file along the roots that reads (as JSON within the bounds of outside JSON, for LoadJson)
    // and that `check` accepts. One that does not is skipped with one warning naming it, so a broken
    // override falls back to its built-in twin. Each throws std::runtime_error naming `path` when no file
    // is found or none serves.
    std::string LoadText(std::string_view path, const TextCheck& check = {}) const;
    Json LoadJson(std::string_view path, const JsonCheck& check = {}) const;
    std::filesystem::path FindPicture(std::string_view path) const;
    std::filesystem::path FindSound(std::string_view path) const;

private:
    // The text of the first file for `path` that `serves` accepts, warning about each one it refuses.
    std::string LoadFirstServing(std::string_view path, std::initializer_list<std::string_view> extensions,
                                 std::string_view kind, const TextCheck& serves) const;
    std::filesystem::path Require(std::string_view path, std::initializer_list<std::string_view> extensions,
                                  std::string_view kind) const;

    std::vector<std::filesystem::path> _roots;
};

} // namespace Engine2D

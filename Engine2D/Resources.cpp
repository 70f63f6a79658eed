// Resource lookup across root folders, and text/JSON loading.
#include "Engine2D/Resources.h"

#include "Engine2D/BoundedJson.h"
#include "Engine2D/Log.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace Engine2D {

namespace fs = std::filesystem;

namespace {

// Resource paths come from game data too (configuration documents); keep them inside the roots.
bool IsContained(const fs::path& relative) {
    // Joining a root with an absolute path would discard the root, and an empty path would name
    // the root folder itself.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name() ||
        relative.has_root_directory()) {
        return false;
    }
    // Whole components are compared: "a/../b" is refused although it would stay inside, while a
    // name such as "a..b" passes.
    for (const fs::path& part : relative) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

// The error_code overload answers false for a missing or unreachable path instead of throwing, so
// a lookup can go on to the next candidate.
bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

fs::path ProgramFolder() {
    std::error_code error;
    // On Linux this link names the running executable; when it cannot be read the folder is empty
    // and DefaultRoots leaves that root out.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program.parent_path();
}

} // namespace

std::vector<fs::path> Resources::DefaultRoots() {
    std::vector<fs::path> roots;
    // Folders from the environment come first and so override the rest. Empty pieces are skipped:
    // "/a::/b" gives /a and /b.
    if (const char* setting = std::getenv("DOMINOES_RESOURCES"); setting != nullptr) {
        std::stringstream folders(setting);
        for (std::string folder; std::getline(folders, folder, ':');) {
            if (!folder.empty()) {
                roots.emplace_back(folder);
            }
        }
    }
    roots.emplace_back(fs::path(DOMINOES_SOURCE_DIR) / "Assets" / "Resources");
    roots.emplace_back(fs::path(DOMINOES_GENERATED_DIR) / "Resources");
    if (const fs::path folder = ProgramFolder(); !folder.empty()) {
        roots.push_back(folder / "Resources");
    }
    return roots;
}

std::optional<fs::path> Resources::Find(std::string_view path,
                                        std::initializer_list<std::string_view> extensions) const {
    auto found = FindAll(path, extensions);
    if (found.empty()) {
        return std::nullopt;
    }
    return std::move(found.front());
}

std::vector<fs::path> Resources::FindAll(std::string_view path,
                                         std::initializer_list<std::string_view> extensions) const {
    const fs::path relative(path);
    std::vector<fs::path> found;
    if (!IsContained(relative)) {
        return found;
    }
    std::vector<fs::path> candidates;
    for (std::string_view extension : extensions) {
        // A path that already ends in a listed extension is tried as it stands first: "a/b.json"
        // with .json and .txt gives a/b.json, a/b.json.json, then a/b.json.txt.
        if (relative.extension() == extension) {
            candidates.insert(candidates.begin(), relative);
        }
    }
    for (std::string_view extension : extensions) {
        // The extension is appended, not substituted, so a dotted name such as "level.1" becomes
        // "level.1.json".
        candidates.emplace_back(std::string(path) + std::string(extension));
    }
    for (const fs::path& root : _roots) {
        for (const fs::path& candidate : candidates) {
            if (IsFile(root / candidate)) {
                found.push_back(root / candidate);
                // Each root gives at most one file, so within a root an earlier extension hides a
                // later one.
                break;
            }
        }
    }
    return found;
}

bool Resources::Exists(std::string_view path) const {
    // Only these four extensions count; a file of another type is not found even when its full
    // name is given.
    return Find(path, {".json", ".txt", ".png", ".wav"}).has_value();
}

fs::path Resources::Require(std::string_view path, std::initializer_list<std::string_view> extensions,
                            std::string_view kind) const {
    if (auto found = Find(path, extensions)) {
        return *found;
    }
    throw std::runtime_error("Resource not found: " + std::string(path) + " (" + std::string(kind) + ")");
}

// Text prefers .txt and JSON prefers .json, so one path can lead the two loaders to different
// files in the same root.
std::string Resources::LoadText(std::string_view path, const TextCheck& check) const {
    return LoadFirstServing(path, {".txt", ".json"}, "text",
                            [&](const std::string& text) { return check ? check(text) : std::nullopt; });
}

Json Resources::LoadJson(std::string_view path, const JsonCheck& check) const {
    std::optional<Json> document;
    // The parsed document is kept by the callback and the returned text is dropped, so an accepted
    // file is parsed just once.
    LoadFirstServing(path, {".json", ".txt"}, "JSON", [&](const std::string& text) {
        std::string problem;
        document = BoundedJson::Parse<Json>(text, &problem);
        if (document && check) {
            if (auto refused = check(*document)) {
                problem = std::move(*refused);
                document.reset();
            }
        }
        return document ? std::nullopt : std::optional<std::string>(problem);
    });
    // A normal return means the callback accepted a file, so the document is set; otherwise
    // LoadFirstServing has thrown.
    return std::move(*document);
}

std::string Resources::LoadFirstServing(std::string_view path,
                                        std::initializer_list<std::string_view> extensions,
                                        std::string_view kind, const TextCheck& serves) const {
    const auto files = FindAll(path, extensions);
    if (files.empty()) {
        throw std::runtime_error("Resource not found: " + std::string(path) + " (" + std::string(kind) + ")");
    }
    std::string problem;
    for (const fs::path& file : files) {
        // A file that cannot be read is treated like one that `serves` refuses: its reason is
        // logged and the next root's file gets its turn.
        auto text = BoundedJson::ReadFile(file, BoundedJson::DEFAULT_MAX_BYTES, &problem);
        if (text) {
            auto refused = serves(*text);
            if (!refused) {
                return std::move(*text);
            }
            problem = std::move(*refused);
        }
        // The last file is recognised by its address, so the loop has to iterate by reference.
        Log::Warning("Resource file \"" + file.string() + "\" is not used: " + problem +
                     (&file == &files.back() ? "" : "; trying the next one"));
    }
    // The exception carries the reason of the last file tried; those of earlier files are only in
    // the log.
    throw std::runtime_error(
        std::string(kind == "JSON" ? "Resource is not valid JSON: " : "Resource cannot be used: ") +
        std::string(path) + ": " + problem);
}

fs::path Resources::FindPicture(std::string_view path) const {
    // Only the file's presence is checked, so bad contents cause no fallback to a later root,
    // unlike the text and JSON loaders.
    return Require(path, {".png"}, "picture");
}

fs::path Resources::FindSound(std::string_view path) const {
    return Require(path, {".wav"}, "sound");
}

} // namespace Engine2D

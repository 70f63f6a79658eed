// Where the player's data lives, following the XDG base-directory rules.
#include "Engine2D/DataFolder.h"

#include <system_error>

namespace Engine2D {
namespace {

constexpr const char* APP_FOLDER = "dominoes";

// The XDG rules ignore a relative value: it would make the folder depend on where the game was started.
std::optional<std::filesystem::path> AbsoluteVariable(const Environment::Lookup& environment,
                                                      const char* name) {
    const auto value = environment(name);
    if (!value || value->empty() || !std::filesystem::path(*value).is_absolute()) {
        return std::nullopt;
    }
    return std::filesystem::path(*value);
}

} // namespace

DataFolder DataFolder::Resolve(const std::optional<std::filesystem::path>& chosen,
                               const Environment::Lookup& environment) {
    if (chosen && !chosen->empty()) {
        return DataFolder(*chosen);
    }
    if (const auto dataHome = AbsoluteVariable(environment, "XDG_DATA_HOME")) {
        return DataFolder(*dataHome / APP_FOLDER);
    }
    if (const auto home = AbsoluteVariable(environment, "HOME")) {
        return DataFolder(*home / ".local" / "share" / APP_FOLDER);
    }
    // Without a home there is nowhere better than the working folder; the log says where it went.
    return DataFolder(std::filesystem::current_path() / APP_FOLDER);
}

void DataFolder::Create() const {
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error || !std::filesystem::is_directory(_path)) {
        throw DataFolderError("Cannot create the data folder \"" + _path.string() + "\": " +
                              (error ? error.message() : std::string("a file of that name is in the way")));
    }
}

} // namespace Engine2D

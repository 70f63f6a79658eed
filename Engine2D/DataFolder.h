// The folder that holds the player's data: the store file and the log.
#pragma once

#include "Engine2D/Environment.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace Engine2D {

// The data folder cannot be created; the message names the path.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFolder {
public:
    static constexpr const char* STORE_FILE = "prefs.sqlite3";
    static constexpr const char* LOG_FILE = "dominoes.log";

    explicit DataFolder(std::filesystem::path path) : _path(std::move(path)) {}

    // `chosen` when given (the command line), else $XDG_DATA_HOME/dominoes, else ~/.local/share/dominoes.
    static DataFolder Resolve(const std::optional<std::filesystem::path>& chosen,
                              const Environment::Lookup& environment);

    // Creates the folder and its parents when missing; throws DataFolderError when it cannot.
    void Create() const;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path StorePath() const { return _path / STORE_FILE; }
    std::filesystem::path LogPath() const { return _path / LOG_FILE; }

private:
    std::filesystem::path _path;
};

} // namespace Engine2D

// The desktop store's record of the purchases it has charged for and the game has not yet acknowledged,
// in a file of the data folder, so that a purchase survives the program dying before its grant: the store
// delivers it again at the next start, as real stores do.
#pragma once

#include "Engine2D/Purchasing/StoreProduct.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

namespace Native {

struct OpenPurchase {
    Engine2D::StorePurchase purchase;
    // The payment still waits; the store completes it at its next start.
    bool deferred = false;
};

class StorePurchaseFile {
public:
    static constexpr const char* FILE_NAME = "store_purchases.json";
    static constexpr std::size_t MAX_BYTES = 1024 * 1024;

    // None: the record lives in memory only (no data folder), and dies with the program.
    explicit StorePurchaseFile(std::optional<std::filesystem::path> path) : _path(std::move(path)) {}

    // What the file holds; empty when there is none. A file that cannot be read is moved aside
    // (`<name>.corrupt-<n>`) with an error in the log, and reads as empty.
    std::vector<OpenPurchase> Load() const;
    // Replaces the file as a whole: written to a temporary file, flushed to the disk and renamed over it,
    // so a crash leaves either the old record or the new one. Throws std::runtime_error when it cannot,
    // with the old file left as it was.
    void Save(const std::vector<OpenPurchase>& purchases) const;

    const std::optional<std::filesystem::path>& Path() const { return _path; }

private:
    void MoveAside(const std::string& reason) const;

    std::optional<std::filesystem::path> _path;
};

} // namespace Native

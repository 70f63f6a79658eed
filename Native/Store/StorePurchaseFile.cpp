// The desktop store's file of open purchases, replaced atomically.
#include "Native/Store/StorePurchaseFile.h"

#include "Engine2D/BoundedJson.h"
#include "Engine2D/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace Native {
namespace {

using Json = nlohmann::json;

// Keeps the open purchases in a JSON file that is replaced whole at each save. Save writes a
// temporary file beside the real one, flushes it, renames it over the old one and then flushes the
// folder; that order is what leaves either the old or the new list after a crash. Load takes the
// entries it can read, and MoveAside renames a file it cannot use so that its content is kept.
// Without a path both Load and Save do nothing, and purchases live in memory only.
constexpr int MAX_DEPTH = 6;
// These two words are written to the file and compared on reading; changing one makes entries
// already saved unreadable.
constexpr const char* COMPLETED = "completed";
constexpr const char* DEFERRED = "deferred";

// Reads `errno`, so it has to be called straight after the failed call, before another system call
// can change it.
std::runtime_error Failure(const std::string& what, const std::filesystem::path& path) {
    return std::runtime_error("The store cannot " + what + " \"" + path.string() +
                              "\": " + std::strerror(errno));
}

// Writes the whole text and flushes it to the disk before closing.
void WriteDurably(const std::filesystem::path& path, const std::string& text) {
    // A temporary file left by an interrupted save is emptied and used again. Mode 0600 lets only
    // the owner read a newly created file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw Failure("create", path);
    }
    std::size_t written = 0;
    // write may take only part of the text, so the loop goes on from where it stopped: of 1000
    // bytes with 600 taken, the next call offers 400. An interruption by a signal is simply
    // retried.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // The error is built before close, which may overwrite `errno`.
            const auto error = Failure("write", path);
            ::close(fd);
            throw error;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const auto error = Failure("flush", path);
        ::close(fd);
        throw error;
    }
    ::close(fd);
}

// The rename itself is on the disk only once its folder is.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is passed over without an error: the rename has already taken
    // place, and the new file is in use.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Order id, product id and a known state are required; a missing receipt is accepted as an empty
// text.
std::optional<OpenPurchase> Entry(const Json& item) {
    if (!item.is_object()) {
        return std::nullopt;
    }
    OpenPurchase open;
    const auto text = [&](const char* name) {
        const auto found = item.find(name);
        return found != item.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    open.purchase = {text("order_id"), text("product_id"), text("receipt")};
    const std::string state = text("state");
    if (open.purchase.orderId.empty() || open.purchase.productId.empty() ||
        (state != COMPLETED && state != DEFERRED)) {
        return std::nullopt;
    }
    open.deferred = state == DEFERRED;
    return open;
}

} // namespace

std::vector<OpenPurchase> StorePurchaseFile::Load() const {
    // A missing file is the normal case before the first purchase, so it is not logged.
    if (!_path || !std::filesystem::exists(*_path)) {
        return {};
    }
    const auto text = Engine2D::ReadBoundedFile(*_path, MAX_BYTES);
    Json document;
    try {
        document = Engine2D::ParseBoundedJson(text.value_or(std::string()), MAX_BYTES, MAX_DEPTH,
                                              "the store's purchases");
    } catch (const Engine2D::BoundedJsonError& error) {
        MoveAside(error.what());
        return {};
    }
    // find is used only on an object; for anything else `list` is the end iterator and the file is
    // moved aside below.
    const auto list = document.is_object() ? document.find("purchases") : document.end();
    if (list == document.end() || !list->is_array()) {
        MoveAside("it holds no list of purchases");
        return {};
    }
    std::vector<OpenPurchase> purchases;
    for (const Json& item : *list) {
        if (auto open = Entry(item)) {
            purchases.push_back(std::move(*open));
        } else {
            Engine2D::Log::Error("The store's purchases file holds an entry it cannot read; skipped: " +
                                 item.dump().substr(0, 120));
        }
    }
    return purchases;
}

// Writes the full list each time, not just the change, and throws std::runtime_error when it
// fails. The old file is untouched until the rename.
void StorePurchaseFile::Save(const std::vector<OpenPurchase>& purchases) const {
    if (!_path) {
        return;
    }
    Json list = Json::array();
    for (const auto& open : purchases) {
        list.push_back({{"order_id", open.purchase.orderId},
                        {"product_id", open.purchase.productId},
                        {"receipt", open.purchase.receipt},
                        {"state", open.deferred ? DEFERRED : COMPLETED}});
    }
    // In the same folder, and so normally on the same file system, which rename needs to swap the
    // files in one step.
    const std::filesystem::path temporary = _path->string() + ".tmp";
    WriteDurably(temporary, Json{{"purchases", list}}.dump(2) + "\n");
    if (::rename(temporary.c_str(), _path->c_str()) != 0) {
        throw Failure("replace", *_path);
    }
    SyncFolder(_path->parent_path());
}

void StorePurchaseFile::MoveAside(const std::string& reason) const {
    std::filesystem::path aside;
    // `aside` starts empty, so the body runs at least once; the loop then stops at the first free
    // name. If ".corrupt-1" exists, ".corrupt-2" is used and the earlier copy is kept.
    for (int n = 1; aside.empty() || std::filesystem::exists(aside); ++n) {
        aside = _path->string() + ".corrupt-" + std::to_string(n);
    }
    std::error_code error;
    // This overload reports failure in `error` and does not throw, so the store can still start
    // when the file cannot be moved.
    std::filesystem::rename(*_path, aside, error);
    Engine2D::Log::Error("The store's purchases file \"" + _path->string() + "\" cannot be read (" + reason +
                         "); " + (error ? "it stays where it is" : "moved to \"" + aside.string() + "\"") +
                         " and the store starts with no open purchases");
}

} // namespace Native

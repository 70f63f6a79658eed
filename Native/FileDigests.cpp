#include "Native/FileDigests.h"

#include "Native/Sha1.h"

#include <map>
#include <mutex>
#include <sys/stat.h>

namespace Native::FileDigests {
namespace {

// What a file looked like when it was hashed: a rewrite changes its time and nearly always its size, and a
// file replaced by another has a new inode.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    time_t seconds = 0;
    long nanoseconds = 0;
    bool operator==(const Stamp&) const = default;
};

struct Entry {
    Stamp stamp;
    std::string hex;
};

std::optional<Stamp> StampOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return Stamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

std::mutex lock;
std::map<std::string, Entry> known;

} // namespace

std::optional<std::string> HexOf(const std::string& path) {
    const auto before = StampOf(path);
    if (!before) {
        return std::nullopt;
    }
    {
        std::lock_guard guard(lock);
        const auto found = known.find(path);
        if (found != known.end() && found->second.stamp == *before) {
            return found->second.hex;
        }
    }
    auto hex = Sha1::HexOfFile(path);
    // A file rewritten while it was read is hashed again by the next ask rather than kept half-new.
    if (hex && StampOf(path) == before) {
        std::lock_guard guard(lock);
        known[path] = Entry{*before, *hex};
    }
    return hex;
}

} // namespace Native::FileDigests

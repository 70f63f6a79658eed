// SHA-1 digests of files, kept for the life of the process while a file keeps its size and time: the
// program file a run signs with does not change under it, and hashing it again on every start of the
// game in one process (a test process starts it hundreds of times) costs a large share of each start.
#pragma once

#include <optional>
#include <string>

namespace Native::FileDigests {

// The digest of the file at `path` as Sha1::HexOfFile gives it; nothing when it cannot be read.
std::optional<std::string> HexOf(const std::string& path);

} // namespace Native::FileDigests

// SHA-1 digests, for the program file's signature.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Native {

class Sha1 {
public:
    // Lower-case hexadecimal digest of `data`.
    static std::string Hex(std::string_view data);
    // Digest of a file's bytes; nothing when the file cannot be read.
    static std::optional<std::string> HexOfFile(const std::string& path);
};

} // namespace Native

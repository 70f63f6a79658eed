// SHA-1 digests, for the program file's signature: fed in pieces, so a file is never held whole in memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Native {

class Sha1 {
public:
    // Lower-case hexadecimal digest of `data`.
    static std::string Hex(std::string_view data);
    // Digest of a file's bytes, read a block at a time; nothing when the file cannot be read.
    static std::optional<std::string> HexOfFile(const std::string& path);

    void Update(std::string_view data);
    // Ends the message: the hasher is spent afterwards.
    std::string HexDigest();

private:
    static constexpr std::size_t BLOCK = 64;
    void Compress(const unsigned char* block);

    std::array<std::uint32_t, 5> _h{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::array<unsigned char, BLOCK> _pending{};
    std::size_t _pendingSize = 0;
    std::uint64_t _length = 0;
};

} // namespace Native

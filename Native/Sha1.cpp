// SHA-1 (FIPS 180-4).
#include "Native/Sha1.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace Native {

namespace {

// The program file runs to tens of megabytes; a block this size keeps reading fast and memory flat.
constexpr std::size_t READ_SIZE = 1 << 16;

// Keep `bits` between 1 and 31: at 0 the right shift would be by the full 32 bits, which C++
// leaves undefined.
std::uint32_t RotateLeft(std::uint32_t value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

} // namespace

// Folds one block of 64 bytes into `_h`. The caller guarantees the length; nothing here checks it.
void Sha1::Compress(const unsigned char* block) {
    std::array<std::uint32_t, 80> w{};
    for (int i = 0; i < 16; ++i) {
        // Bytes are read big-endian whatever the machine's own order: 61 62 63 80 gives
        // 0x61626380. Each is widened before its shift, as a plain byte would be promoted to a
        // signed int.
        w[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
               std::uint32_t{block[4 * i + 2]} << 8 | std::uint32_t{block[4 * i + 3]};
    }
    for (int i = 16; i < 80; ++i) {
        w[i] = RotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    }
    // A copy, not a reference: the old `_h` is still needed for the sums after the rounds.
    auto [a, b, c, d, e] = _h;
    for (int i = 0; i < 80; ++i) {
        std::uint32_t f = 0;
        std::uint32_t k = 0;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDC;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6;
        }
        // Sums wrap modulo 2^32, as the algorithm wants. This has to be worked out before the
        // shuffle below overwrites `a` and `e`.
        const std::uint32_t next = RotateLeft(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = RotateLeft(b, 30);
        b = a;
        a = next;
    }
    _h[0] += a;
    _h[1] += b;
    _h[2] += c;
    _h[3] += d;
    _h[4] += e;
}

// Between calls `_pending` holds fewer than 64 bytes. With 60 pending and 100 new, 4 complete the
// block, 64 are compressed straight from `data` and 32 are kept.
void Sha1::Update(std::string_view data) {
    _length += data.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    std::size_t left = data.size();
    if (_pendingSize > 0) {
        const std::size_t take = std::min(left, BLOCK - _pendingSize);
        std::memcpy(_pending.data() + _pendingSize, bytes, take);
        _pendingSize += take;
        bytes += take;
        left -= take;
        // Without this return the code below would reset `_pendingSize` to 0 and lose the bytes
        // just added.
        if (_pendingSize < BLOCK) {
            return;
        }
        Compress(_pending.data());
        _pendingSize = 0;
    }
    for (; left >= BLOCK; bytes += BLOCK, left -= BLOCK) {
        Compress(bytes);
    }
    std::memcpy(_pending.data(), bytes, left);
    _pendingSize = left;
}

std::string Sha1::HexDigest() {
    // Taken before the padding goes through Update, which adds to `_length` as well.
    const std::uint64_t bitLength = _length * 8;
    std::array<unsigned char, BLOCK + 8> tail{};
    // The 0x80 marker, zeros up to 56 bytes into a block, then the length in bits, big-endian.
    const std::size_t padding = (_pendingSize < 56 ? 56 : 56 + BLOCK) - _pendingSize;
    tail[0] = 0x80;
    for (int i = 0; i < 8; ++i) {
        tail[padding + static_cast<std::size_t>(i)] = static_cast<unsigned char>(bitLength >> (56 - 8 * i));
    }
    // Fills the last block exactly: 3 pending bytes take 53 + 8, making 64; 60 pending take 60 +
    // 8, making 128.
    Update({reinterpret_cast<const char*>(tail.data()), padding + 8});
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint32_t word : _h) {
        for (int shift = 28; shift >= 0; shift -= 4) {
            hex += digits[(word >> shift) & 0xF];
        }
    }
    return hex;
}

std::string Sha1::Hex(std::string_view data) {
    Sha1 sha;
    sha.Update(data);
    return sha.HexDigest();
}

std::optional<std::string> Sha1::HexOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    Sha1 sha;
    std::string block(READ_SIZE, '\0');
    // The last, short read fails yet delivers bytes, so gcount decides: 70000 bytes come as 65536,
    // then 4464, then none.
    while (file.read(block.data(), static_cast<std::streamsize>(block.size())) || file.gcount() > 0) {
        sha.Update({block.data(), static_cast<std::size_t>(file.gcount())});
    }
    // Tells a real read error from the ordinary end of the file, so a partial digest is not
    // returned.
    if (file.bad()) {
        return std::nullopt;
    }
    return sha.HexDigest();
}

} // namespace Native

// SHA-1 (FIPS 180-4).
#include "Native/Sha1.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

namespace Native {

namespace {

std::uint32_t RotateLeft(std::uint32_t value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

void Compress(std::array<std::uint32_t, 5>& h, const unsigned char* block) {
    std::array<std::uint32_t, 80> w{};
    for (int i = 0; i < 16; ++i) {
        w[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
               std::uint32_t{block[4 * i + 2]} << 8 | std::uint32_t{block[4 * i + 3]};
    }
    for (int i = 16; i < 80; ++i) {
        w[i] = RotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    }
    auto [a, b, c, d, e] = h;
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
        const std::uint32_t next = RotateLeft(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = RotateLeft(b, 30);
        b = a;
        a = next;
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
}

// The digest fed in pieces, so a file is hashed as it is read instead of held whole in memory.
class Digest {
public:
    void Add(const unsigned char* data, std::size_t size) {
        _length += size;
        while (size > 0) {
            const std::size_t taken = std::min(size, _block.size() - _used);
            std::copy_n(data, taken, _block.begin() + static_cast<std::ptrdiff_t>(_used));
            _used += taken;
            data += taken;
            size -= taken;
            if (_used == _block.size()) {
                Compress(_h, _block.data());
                _used = 0;
            }
        }
    }

    std::string Finish() {
        const std::uint64_t bitLength = std::uint64_t{_length} * 8;
        const unsigned char one = 0x80;
        const unsigned char zero = 0;
        Add(&one, 1);
        while (_used != 56) {
            Add(&zero, 1);
        }
        std::array<unsigned char, 8> length{};
        for (std::size_t i = 0; i < length.size(); ++i) {
            length[i] = static_cast<unsigned char>(bitLength >> (56 - 8 * i));
        }
        Add(length.data(), length.size());
        static constexpr char digits[] = "0123456789abcdef";
        std::string hex;
        for (const std::uint32_t word : _h) {
            for (int shift = 28; shift >= 0; shift -= 4) {
                hex += digits[(word >> shift) & 0xF];
            }
        }
        return hex;
    }

private:
    std::array<std::uint32_t, 5> _h{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::array<unsigned char, 64> _block{};
    std::size_t _used = 0;
    std::uint64_t _length = 0;
};

constexpr std::size_t READ_CHUNK = 64 * 1024;

} // namespace

std::string Sha1::Hex(std::string_view data) {
    Digest digest;
    digest.Add(reinterpret_cast<const unsigned char*>(data.data()), data.size());
    return digest.Finish();
}

std::optional<std::string> Sha1::HexOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    Digest digest;
    std::vector<char> chunk(READ_CHUNK);
    while (file.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || file.gcount() > 0) {
        digest.Add(reinterpret_cast<const unsigned char*>(chunk.data()),
                   static_cast<std::size_t>(file.gcount()));
        if (file.eof()) {
            break;
        }
    }
    if (file.bad()) {
        return std::nullopt;
    }
    return digest.Finish();
}

} // namespace Native

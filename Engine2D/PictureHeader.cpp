// PNG and JPEG header reading.
#include "Engine2D/PictureHeader.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>

namespace Engine2D::PictureHeader {

namespace {

// Recognises a PNG or JPEG by its first bytes and reads the declared width and height without
// touching pixel data. The signature picks the parser: a PNG has its size at a fixed offset, while
// a JPEG needs a walk over its segments. Both put the numbers together from big-endian bytes and
// pass them through one range check. Data that is cut short or malformed gives nothing.
constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The signature, the IHDR chunk's length and type, then its width and height.
constexpr std::size_t PNG_WIDTH_AT = 16;
constexpr std::uint8_t JPEG_MARK = 0xFF;

// The caller must have checked that the bytes exist. The bytes 0x08 0x00 give 8 * 256 + 0 = 2048.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = (value << 8U) | bytes[at + i];
    }
    return value;
}

std::optional<std::pair<std::int32_t, std::int32_t>> Checked(std::uint32_t width, std::uint32_t height) {
    // A value above INT32_MAX would turn negative in the casts below.
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) {
        return std::nullopt;
    }
    return std::pair{static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

std::optional<std::pair<std::int32_t, std::int32_t>> Png(const std::vector<std::uint8_t>& bytes) {
    // Width takes bytes 16 to 19 and height 20 to 23, so 24 are needed.
    if (bytes.size() < PNG_WIDTH_AT + 8) {
        return std::nullopt;
    }
    return Checked(BigEndian(bytes, PNG_WIDTH_AT, 4), BigEndian(bytes, PNG_WIDTH_AT + 4, 4));
}

bool IsStartOfFrame(std::uint8_t marker) {
    // SOF0..SOF15 without DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments to the first frame header: length-prefixed segments after the start-of-image mark.
std::optional<std::pair<std::int32_t, std::int32_t>> Jpeg(const std::vector<std::uint8_t>& bytes) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != JPEG_MARK) {
            return std::nullopt;
        }
        const std::uint8_t marker = bytes[at + 1];
        const std::size_t length = BigEndian(bytes, at + 2, 2);
        if (IsStartOfFrame(marker)) {
            if (at + 9 > bytes.size()) {
                return std::nullopt;
            }
            // The frame header stores height before width, after the marker, the length and one
            // precision byte.
            return Checked(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        }
        // The length counts its own two bytes, so a smaller one is malformed.
        if (length < 2) {
            return std::nullopt;
        }
        // The marker's two bytes are not in the length: from 2, a segment of length 16 leads to
        // 20.
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::pair<std::int32_t, std::int32_t>> Dimensions(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() >= PNG_SIGNATURE.size() &&
        std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), bytes.begin())) {
        return Png(bytes);
    }
    if (bytes.size() >= 2 && bytes[0] == JPEG_MARK && bytes[1] == 0xD8) {
        return Jpeg(bytes);
    }
    return std::nullopt;
}

} // namespace Engine2D::PictureHeader

// The pixel size a PNG or JPEG file declares, read before decoding, so a small file cannot ask for a
// huge picture.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Engine2D::PictureHeader {

// Width and height, or nothing when the bytes are neither a PNG nor a JPEG with a frame header.
std::optional<std::pair<std::int32_t, std::int32_t>> Dimensions(const std::vector<std::uint8_t>& bytes);

} // namespace Engine2D::PictureHeader

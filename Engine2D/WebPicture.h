// A picture decoded at run time (a download), as 8-bit RGBA rows, and the decoder that makes one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine2D {

struct WebPicture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    // width * height * 4 bytes, top row first.
    std::vector<std::uint8_t> rgba;
};

// Decodes `bytes`, or returns null and says why in `problem`. Called on a worker thread.
using PictureDecoder = std::function<std::shared_ptr<const WebPicture>(const std::vector<std::uint8_t>& bytes,
                                                                       std::string& problem)>;

} // namespace Engine2D

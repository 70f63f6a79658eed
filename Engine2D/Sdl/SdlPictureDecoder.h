// Decodes downloaded picture bytes with SDL_image into RGBA rows.
#pragma once

#include "Engine2D/WebPicture.h"

namespace Engine2D::SdlPictureDecoder {

std::shared_ptr<const WebPicture> Decode(const std::vector<std::uint8_t>& bytes, std::string& problem);

} // namespace Engine2D::SdlPictureDecoder

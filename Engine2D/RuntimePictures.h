// Pictures made at run time (a downloaded profile picture), drawn by path like the resources' own.
#pragma once

#include "Engine2D/WebPicture.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine2D {

class RuntimePictures {
public:
    // Paths of their own, so no resource is ever shadowed.
    static constexpr std::string_view PREFIX = "Runtime/";

    // `name` under PREFIX; returns the path to draw it by. A path is set once: a new picture takes a new
    // name.
    static std::string Add(const std::string& name, std::shared_ptr<const WebPicture> picture);
    static std::shared_ptr<const WebPicture> Find(std::string_view path);
    static void Clear();
};

} // namespace Engine2D

// Size and depth bounds for outside JSON, checked by one pass over the text. Apart from the rest of the
// JSON reading so that the rules library can bound what it reads without linking the engine.
#include "Engine2D/BoundedJson.h"

#include <algorithm>

namespace Engine2D {

namespace {

// The deepest nesting of arrays and objects, counting brackets outside strings; stops early once past
// `limit`. Malformed text may count wrong, but the parser refuses it anyway.
std::size_t NestingDepth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

} // namespace

std::optional<std::string> BoundedJson::BoundsProblem(std::string_view text, Bounds bounds) {
    if (text.size() > bounds.maxBytes) {
        return "it is longer than " + std::to_string(bounds.maxBytes) + " bytes";
    }
    if (NestingDepth(text, bounds.maxDepth) > bounds.maxDepth) {
        return "it is nested deeper than " + std::to_string(bounds.maxDepth) + " levels";
    }
    return std::nullopt;
}

} // namespace Engine2D

// A banner's geometry in the native view's pixels (origin top-left, y down): anchor, top-left corner, size.
#pragma once

#include <utility>

namespace Ovra::Internal {

// Every change returns the new top-left corner, chosen so that the anchored point stays where it was.
class BannerLayout {
public:
    using Pair = std::pair<float, float>;

    explicit BannerLayout(Pair size = {0.0f, 0.0f}) : _size(size) {}

    // `position` is the point of the banner that the anchor designates.
    Pair MoveTo(Pair position);
    Pair Reanchor(Pair anchor);
    Pair Resize(Pair size);

    Pair Anchor() const { return _anchor; }
    Pair TopLeft() const { return _topLeft; }
    Pair Size() const { return _size; }

private:
    Pair _anchor{0.0f, 0.0f};
    Pair _topLeft{0.0f, 0.0f};
    Pair _size;
};

} // namespace Ovra::Internal

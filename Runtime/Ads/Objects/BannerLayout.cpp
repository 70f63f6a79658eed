// Banner geometry arithmetic.
#include "Runtime/Ads/Objects/BannerLayout.h"

namespace Ovra::Internal {

// Keeps the corner equal to the anchored point minus anchor times size. With size 320x50 and
// anchor (0.5, 1), MoveTo (160, 480) gives (0, 430).
BannerLayout::Pair BannerLayout::MoveTo(Pair position) {
    _topLeft = {position.first - _anchor.first * _size.first,
                position.second - _anchor.second * _size.second};
    return _topLeft;
}

BannerLayout::Pair BannerLayout::Reanchor(Pair anchor) {
    _topLeft = {_topLeft.first - (anchor.first - _anchor.first) * _size.first,
                _topLeft.second - (anchor.second - _anchor.second) * _size.second};
    // Stored only after the corner is computed, which needs the old anchor; Resize treats _size
    // likewise.
    _anchor = anchor;
    return _topLeft;
}

BannerLayout::Pair BannerLayout::Resize(Pair size) {
    _topLeft = {_topLeft.first - (size.first - _size.first) * _anchor.first,
                _topLeft.second - (size.second - _size.second) * _anchor.second};
    _size = size;
    return _topLeft;
}

} // namespace Ovra::Internal

// Page turning and snapping of a horizontal pager.
#include "Engine2D/Ui/HorizontalScrollSnap.h"

#include "Engine2D/Ease.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Ui/RectTransform.h"

#include <algorithm>

namespace Engine2D {

// Treats the scroll area's normalized position as a row of evenly spaced pages. GoToScreen is the
// route for every page change: it clamps the page, has SetPage tell the listeners, then either
// jumps or records a glide that Update advances frame by frame. A negative _glideTime means no
// glide is running. Starting a drag cancels the glide, and ending one picks a target page and
// glides there from wherever the content was let go.
std::int32_t HorizontalScrollSnap::pageCount() const {
    const RectTransform* c = content();
    if (c == nullptr) {
        return 0;
    }
    std::int32_t count = 0;
    for (const Transform* child : c->GetTransform()->Children()) {
        count += child->GetGameObject()->ActiveSelf() ? 1 : 0;
    }
    return count;
}

// With 5 pages, page 2 sits at 2 / 4 = 0.5. One page or none gives 0, which also avoids dividing
// by zero.
float HorizontalScrollSnap::PagePosition(std::int32_t page) const {
    const std::int32_t last = pageCount() - 1;
    return last > 0 ? static_cast<float>(page) / static_cast<float>(last) : 0.0F;
}

void HorizontalScrollSnap::AddOnPageChanged(std::function<void(std::int32_t)> listener) {
    _onPageChanged.push_back(std::move(listener));
}

void HorizontalScrollSnap::SetPage(std::int32_t page) {
    if (page == _currentPage) {
        return;
    }
    _currentPage = page;
    // The loop runs over a copy, so a listener may add another without invalidating it.
    // _currentPage is already the new page when they are called.
    for (const auto& listener : std::vector(_onPageChanged)) {
        listener(page);
    }
}

void HorizontalScrollSnap::GoToScreen(std::int32_t page, bool immediate) {
    // The inner max keeps the upper bound at 0 when there are no pages, because std::clamp needs
    // low <= high.
    const std::int32_t clamped = std::clamp(page, 0, std::max(pageCount() - 1, 0));
    SetPage(clamped);
    if (immediate) {
        _glideTime = -1.0F;
        SetHorizontalNormalizedPosition(PagePosition(clamped));
        return;
    }
    _glideFrom = horizontalNormalizedPosition();
    _glideTo = PagePosition(clamped);
    _glideTime = 0.0F;
}

void HorizontalScrollSnap::Start() {
    SetVertical(false);
    GoToScreen(_currentPage, true);
}

void HorizontalScrollSnap::Update() {
    if (_glideTime < 0.0F || Dragging()) {
        return;
    }
    _glideTime += GetGameObject()->Graph().GetTime().DeltaTime();
    // Capped at 1 so a long frame cannot carry the content past the page.
    const float t = std::min(_glideTime / SnapSeconds, 1.0F);
    SetHorizontalNormalizedPosition(_glideFrom + (_glideTo - _glideFrom) * Evaluate(Ease::OutQuad, t));
    if (t >= 1.0F) {
        _glideTime = -1.0F;
    }
}

void HorizontalScrollSnap::OnBeginDrag(const UiPointerEvent& event) {
    ScrollRect::OnBeginDrag(event);
    _glideTime = -1.0F;
    _dragStartPosition = horizontalNormalizedPosition();
}

void HorizontalScrollSnap::OnEndDrag(const UiPointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    const std::int32_t last = pageCount() - 1;
    // Turns the normalized move into pages: with 5 pages a move of 0.06 is 0.24 of a page, enough
    // to turn. However long the drag, the target is at most one page from _currentPage.
    const float moved =
        (horizontalNormalizedPosition() - _dragStartPosition) * static_cast<float>(std::max(last, 0));
    std::int32_t target = _currentPage;
    if (moved > PageTurnShare) {
        target = _currentPage + 1;
    } else if (moved < -PageTurnShare) {
        target = _currentPage - 1;
    }
    GoToScreen(target);
}

} // namespace Engine2D

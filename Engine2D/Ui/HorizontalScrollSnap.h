// A horizontal pager over a scroll area: the content's children are pages one viewport wide, a drag
// past a fifth of a page turns the page, and the content glides to the page's place.
#pragma once

#include "Engine2D/Ui/ScrollRect.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine2D {

class HorizontalScrollSnap : public ScrollRect {
public:
    static constexpr float PageTurnShare = 0.2F;
    static constexpr float SnapSeconds = 0.25F;

    // Pages are the content's active children.
    std::int32_t pageCount() const;
    std::int32_t currentPage() const { return _currentPage; }
    // Clamped to the pages there are; glides there unless `immediate`.
    void GoToScreen(std::int32_t page, bool immediate = false);
    void NextScreen() { GoToScreen(_currentPage + 1); }
    void PreviousScreen() { GoToScreen(_currentPage - 1); }
    void AddOnPageChanged(std::function<void(std::int32_t page)> listener);

    void OnBeginDrag(const UiPointerEvent& event) override;
    void OnEndDrag(const UiPointerEvent& event) override;

protected:
    void Start() override;
    void Update() override;

private:
    float PagePosition(std::int32_t page) const;
    void SetPage(std::int32_t page);

    std::int32_t _currentPage = 0;
    float _dragStartPosition = 0.0F;
    float _glideFrom = 0.0F;
    float _glideTo = 0.0F;
    float _glideTime = -1.0F;
    std::vector<std::function<void(std::int32_t)>> _onPageChanged;
};

} // namespace Engine2D

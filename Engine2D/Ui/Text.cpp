// Label layout, cached until something that changes it changes.
#include "Engine2D/Ui/Text.h"

#include "Engine2D/Ui/ApproximateTextMeasurer.h"
#include "Engine2D/Ui/TextLayouter.h"

#include <algorithm>

namespace Engine2D {

namespace {

// Keeps one measurer that labels share and, per label, a layout built lazily. Setters that affect
// line breaking clear the valid flag, and Layout() rebuilds on the next read, also when the wrap
// width or the measurer's generation differs from the one the cache was built with. Replacing the
// measurer raises the generation, so labels need not be told. A label that fits its content also
// writes the laid-out size to its rect.
struct MeasurerSlot {
    std::shared_ptr<const ITextMeasurer> measurer = std::make_shared<ApproximateTextMeasurer>();
    std::uint64_t generation = 1;
};

MeasurerSlot& Slot() {
    static MeasurerSlot slot;
    return slot;
}

} // namespace

void Text::SetMeasurer(std::shared_ptr<const ITextMeasurer> measurer) {
    auto& slot = Slot();
    // Null restores the approximate measurer, so Measurer() has an object to dereference.
    slot.measurer = measurer != nullptr ? std::move(measurer) : std::make_shared<ApproximateTextMeasurer>();
    ++slot.generation;
}

const ITextMeasurer& Text::Measurer() {
    return *Slot().measurer;
}

void Text::Awake() {
    Graphic::Awake();
    ApplyFit();
}

void Text::SetText(std::string text) {
    if (text == _text) {
        return;
    }
    _text = std::move(text);
    _layoutValid = false;
    ApplyFit();
}

void Text::SetFontSize(std::int32_t size) {
    _fontSize = std::max(size, 1);
    _layoutValid = false;
    ApplyFit();
}

void Text::SetWrap(bool wrap) {
    _wrap = wrap;
    _layoutValid = false;
}

void Text::SetFitToContent(bool fit, float maxWidth) {
    _fitToContent = fit;
    _fitMaxWidth = std::max(maxWidth, 0.0F);
    _layoutValid = false;
    ApplyFit();
}

// Zero means unbounded to the layouter. A fitting label uses its maximum instead of its rect,
// because ApplyFit() sets the rect from this very layout.
float Text::WrapWidth() const {
    if (_fitToContent) {
        return _wrap ? _fitMaxWidth : 0.0F;
    }
    if (!_wrap || GetGameObject() == nullptr) {
        return 0.0F;
    }
    // A zero-width rect would put every code point on its own line; treat it as unbounded instead.
    const float width = rectTransform().rect().width;
    return width > 0.0F ? width : 0.0F;
}

const TextLayout& Text::Layout() const {
    const float width = WrapWidth();
    const std::uint64_t generation = Slot().generation;
    // Comparing widths catches a resized rect, which no setter here reports.
    if (!_layoutValid || width != _layoutWidth || generation != _layoutMeasurer) {
        _layout = TextLayouter::Lay(_text, static_cast<float>(_fontSize), width, Measurer());
        _layoutWidth = width;
        _layoutMeasurer = generation;
        _layoutValid = true;
    }
    return _layout;
}

float Text::preferredWidth() const {
    // Laid out afresh without a width limit, leaving the wrapped layout in the cache untouched.
    return TextLayouter::Lay(_text, static_cast<float>(_fontSize), 0.0F, Measurer()).width;
}

float Text::preferredHeight() const {
    return Layout().height;
}

void Text::ApplyFit() {
    // Without an object there is no rect to size yet; Awake() repeats the fit.
    if (!_fitToContent || GetGameObject() == nullptr) {
        return;
    }
    const TextLayout& layout = Layout();
    rectTransform().SetSizeWithCurrentAnchors({layout.width, layout.height});
}

float Text::ScreenFontSize() const {
    return static_cast<float>(_fontSize) * rectTransform().ScreenScale().y;
}

Vector2 Text::LineScreenPosition(std::size_t line) const {
    const TextLayout& layout = Layout();
    const Rect area = rectTransform().ScreenRect();
    const Vector2 scale = rectTransform().ScreenScale();
    const float lineHeight = layout.lineHeight * scale.y;
    const float total = lineHeight * static_cast<float>(layout.lines.size());
    // Relies on TextAnchor listing three columns per row: MiddleRight is 5, so row 1 and column 2,
    // giving factors 0.5 and 1.
    const auto anchor = static_cast<int>(_alignment);
    const int row = anchor / 3;
    const int column = anchor % 3;
    // An area 100 high with 40 of text leaves 60, so the middle row starts 30 down. Text taller
    // than the area makes this negative and sticks out evenly.
    const float top = area.y + (area.height - total) * (static_cast<float>(row) * 0.5F);
    const float width = line < layout.lines.size() ? layout.lines[line].width * scale.x : 0.0F;
    const float left = area.x + (area.width - width) * (static_cast<float>(column) * 0.5F);
    return {left, top + lineHeight * static_cast<float>(line)};
}

} // namespace Engine2D

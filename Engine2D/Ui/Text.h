// A label on the canvas: text, font size, colour, alignment and wrapping. Its layout (lines and their
// widths) is made once per change and reused every frame after.
#pragma once

#include "Engine2D/Ui/Graphic.h"
#include "Engine2D/Ui/ITextMeasurer.h"
#include "Engine2D/Ui/RectTransform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine2D {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextLine {
    std::string text;
    float width = 0.0F;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0.0F;
    // The widest line, and every line's height.
    float width = 0.0F;
    float height = 0.0F;
};

class Text : public Graphic {
public:
    static constexpr std::int32_t DefaultFontSize = 28;

    Text() = default;
    explicit Text(std::string text) : _text(std::move(text)) {}

    const std::string& text() const { return _text; }
    void SetText(std::string text);
    std::int32_t fontSize() const { return _fontSize; }
    // Sizes below one are raised to one.
    void SetFontSize(std::int32_t size);
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    // Wrapping breaks lines at spaces to fit the rect's width (a word wider than it breaks inside);
    // without it only '\n' breaks lines.
    bool wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    // The rect follows the laid-out size (as a content-fitting label does): the width grows up to
    // `maxWidth` (0: no limit), wrapping past it, and the height fits the lines.
    bool fitToContent() const { return _fitToContent; }
    void SetFitToContent(bool fit, float maxWidth = 0.0F);

    // The lines as they are drawn; laid out again only when text, size, wrapping, width or measurer
    // changed.
    const TextLayout& Layout() const;
    float preferredWidth() const;
    float preferredHeight() const;
    // Screen pixels of one line's top-left corner, with alignment applied; the font's pixel size on
    // screen is fontSize times the canvas's scale factor.
    Vector2 LineScreenPosition(std::size_t line) const;
    float ScreenFontSize() const;

    // The measurer every text lays out with; the approximate one until a backend sets its own.
    static void SetMeasurer(std::shared_ptr<const ITextMeasurer> measurer);
    static const ITextMeasurer& Measurer();

protected:
    void Awake() override;

private:
    float WrapWidth() const;
    void ApplyFit();

    std::string _text;
    std::int32_t _fontSize = DefaultFontSize;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    bool _wrap = true;
    bool _fitToContent = false;
    float _fitMaxWidth = 0.0F;
    mutable TextLayout _layout;
    mutable bool _layoutValid = false;
    mutable float _layoutWidth = -1.0F;
    mutable std::uint64_t _layoutMeasurer = 0;
};

} // namespace Engine2D

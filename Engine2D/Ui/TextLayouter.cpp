// Greedy line breaking over a measurer.
#include "Engine2D/Ui/TextLayouter.h"

#include <algorithm>

namespace Engine2D {

namespace {

// Splits text at newlines into paragraphs, then fills lines word by word until the next word no
// longer fits. LineBreaker appends the finished lines to the caller's TextLayout and tracks the
// widest; Lay() derives the height once all lines exist. Lengths are counted in UTF-8 bytes, with
// continuation bytes (10xxxxxx) kept beside their lead byte.
std::size_t CodePointLength(std::string_view text, std::size_t at) {
    std::size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0U) == 0x80U) {
        ++length;
    }
    return length;
}

class LineBreaker {
public:
    LineBreaker(float fontSize, float maxWidth, const ITextMeasurer& measurer, TextLayout& out)
        : _size(fontSize), _max(maxWidth), _measurer(measurer), _out(out) {}

    void Paragraph(std::string_view paragraph) {
        if (_max <= 0.0F) {
            Emit(std::string(paragraph));
            return;
        }
        std::string line;
        bool first = true;
        std::size_t start = 0;
        // The <= gives an empty paragraph one pass, so a blank line is still emitted. After the
        // last word, start becomes size + 1 and the loop ends.
        while (start <= paragraph.size()) {
            const std::size_t space = std::min(paragraph.find(' ', start), paragraph.size());
            const std::string_view word = paragraph.substr(start, space - start);
            std::string candidate = first ? std::string(word) : line + " " + std::string(word);
            if (first || Fits(candidate)) {
                line = std::move(candidate);
            } else {
                // The space at the break goes to neither line: if "ab cd" fits but "ab cd ef" does
                // not, the lines are "ab cd" and "ef".
                Emit(std::move(line));
                line = std::string(word);
            }
            first = false;
            // Only a lone word can be too wide here. Its unemitted tail stays the open line, so
            // following words may join it.
            if (!Fits(line)) {
                line = BreakInside(line);
            }
            start = space + 1;
        }
        Emit(std::move(line));
    }

private:
    bool Fits(const std::string& text) const { return _measurer.Width(text, _size) <= _max; }

    // Emits full-width pieces of an over-long word and returns the rest (at least one code point per line).
    std::string BreakInside(const std::string& word) {
        std::size_t from = 0;
        while (from < word.size()) {
            // The first code point is taken unmeasured; otherwise a glyph wider than the limit
            // would loop forever.
            std::size_t end = from + CodePointLength(word, from);
            while (end < word.size() && Fits(word.substr(from, end + CodePointLength(word, end) - from))) {
                end += CodePointLength(word, end);
            }
            if (end >= word.size()) {
                return word.substr(from);
            }
            Emit(word.substr(from, end - from));
            from = end;
        }
        return {};
    }

    void Emit(std::string text) {
        const float width = _measurer.Width(text, _size);
        _out.width = std::max(_out.width, width);
        _out.lines.push_back({std::move(text), width});
    }

    float _size;
    float _max;
    const ITextMeasurer& _measurer;
    TextLayout& _out;
};

} // namespace

TextLayout TextLayouter::Lay(std::string_view text, float fontSize, float maxWidth,
                             const ITextMeasurer& measurer) {
    TextLayout layout;
    layout.lineHeight = measurer.LineHeight(fontSize);
    // Empty text has no lines and zero height, though lineHeight is set.
    if (text.empty()) {
        return layout;
    }
    LineBreaker breaker(fontSize, maxWidth, measurer, layout);
    std::size_t start = 0;
    // A trailing newline counts: "a\n" gives "a" and an empty line.
    while (start <= text.size()) {
        const std::size_t newline = std::min(text.find('\n', start), text.size());
        breaker.Paragraph(text.substr(start, newline - start));
        start = newline + 1;
    }
    layout.height = layout.lineHeight * static_cast<float>(layout.lines.size());
    return layout;
}

} // namespace Engine2D

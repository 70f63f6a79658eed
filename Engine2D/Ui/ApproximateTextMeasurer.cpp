// Fixed-advance text measuring by code point.
#include "Engine2D/Ui/ApproximateTextMeasurer.h"

namespace Engine2D {

namespace {

bool IsContinuationByte(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

// U+0300..U+036F, the combining accents decomposed Vietnamese uses: they sit on the letter before.
bool IsCombiningMark(std::string_view utf8, std::size_t at) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    if (at + 1 >= utf8.size()) {
        return false;
    }
    const auto next = static_cast<unsigned char>(utf8[at + 1]);
    return lead == 0xCCU || (lead == 0xCDU && next <= 0xAFU);
}

} // namespace

float ApproximateTextMeasurer::Width(std::string_view utf8, float fontSize) const {
    float units = 0.0F;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (IsContinuationByte(byte) || IsCombiningMark(utf8, i)) {
            continue;
        }
        units += byte == ' ' ? SpaceWidth : CharacterWidth;
    }
    return units * fontSize;
}

} // namespace Engine2D

// Checking one UTF-8 sequence.
#include "Runtime/Services/Utf8Sequence.h"

namespace Ovra::Internal {

namespace {

// Classifies a sequence by its lead byte, which fixes both the length and the range allowed for
// the second byte, then checks the remaining bytes. Nothing is decoded, and one failed check gives
// 0.
bool InRange(unsigned char byte, unsigned char lowest, unsigned char highest) {
    return byte >= lowest && byte <= highest;
}

} // namespace

std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
    if (InRange(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        length = 3;
        // E0 80 80 would be an overlong form, so after E0 the second byte starts at A0; after ED
        // it stops at 9F, before the surrogates.
        lowest = lead == 0xE0 ? 0xA0 : 0x80;
        highest = lead == 0xED ? 0x9F : 0xBF;
    } else if (InRange(lead, 0xF0, 0xF4)) {
        length = 4;
        lowest = lead == 0xF0 ? 0x90 : 0x80;
        highest = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length test must come first: it keeps text[at + 1] and the loop below inside the view.
    if (at + length > text.size() || !InRange(static_cast<unsigned char>(text[at + 1]), lowest, highest)) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!InRange(static_cast<unsigned char>(text[at + i]), 0x80, 0xBF)) {
            return 0;
        }
    }
    return length;
}

} // namespace Ovra::Internal

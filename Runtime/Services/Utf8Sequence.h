// Well-formed UTF-8, byte by byte: JSON text is UTF-8, so both of the data store's converters read and write
// only that.
#pragma once

#include <cstddef>
#include <string_view>

namespace Ovra::Internal {

// The length of the well-formed UTF-8 sequence that starts at `at` (1 to 4), or 0 when the bytes there are
// not one: a stray continuation byte, a cut sequence, an overlong form, a surrogate or a code point past
// U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

} // namespace Ovra::Internal

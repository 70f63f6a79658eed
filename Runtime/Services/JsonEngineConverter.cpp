// A self-contained reader and writer for flat JSON objects, so the store works without a JSON library.
#include "Runtime/Services/JsonEngineConverter.h"

#include "Runtime/Services/Utf8Sequence.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace Ovra {

namespace {

// Reads and writes flat JSON objects by hand. Deserialize runs a single-use FlatObjectReader over
// the text: one cursor moves forward through the members, and malformed input ends in
// std::invalid_argument with the offset reached. Serialize goes the other way, appending each
// member to one string while ValueWriter picks the form for the value's type. Both directions
// check UTF-8 with the same helper, but reading rejects bad bytes where writing replaces them.
// Nested objects and arrays are refused, and repeated keys stay as separate fields in text order.
class FlatObjectReader {
public:
    explicit FlatObjectReader(std::string_view text) : _text(text) {}

    PlainRecord Read() {
        PlainRecord record;
        Expect('{');
        // Peek leaves the brace in place for the Expect below, so {} gives an empty record. After
        // a comma ReadString demands a quote, so {"a":1,} fails.
        if (!Peek('}')) {
            do {
                std::string key = ReadString();
                Expect(':');
                if (auto value = ReadValue()) {
                    record.emplace_back(std::move(key), std::move(*value));
                }
            } while (Accept(','));
        }
        Expect('}');
        SkipSpace();
        // Trailing white space is allowed, but anything else, such as a second object, rejects the
        // whole text.
        if (_at != _text.size()) {
            Fail("text after the object");
        }
        return record;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::invalid_argument("The stored text is not a plain JSON record: " + what + " at offset " +
                                    std::to_string(_at));
    }
    void SkipSpace() {
        // The cast matters: std::isspace is undefined for negative values, which bytes from 0x80
        // up become where char is signed.
        while (_at < _text.size() && std::isspace(static_cast<unsigned char>(_text[_at])) != 0) {
            ++_at;
        }
    }
    bool Peek(char c) {
        SkipSpace();
        return _at < _text.size() && _text[_at] == c;
    }
    bool Accept(char c) {
        if (Peek(c)) {
            ++_at;
            return true;
        }
        return false;
    }
    void Expect(char c) {
        if (!Accept(c)) {
            Fail(std::string("expected '") + c + "'");
        }
    }
    bool AcceptWord(std::string_view word) {
        SkipSpace();
        // substr shortens the slice near the end of the text, so a cut-off word compares unequal
        // instead of reading past the end. Only a prefix is matched: truex passes here and fails
        // at the next separator check.
        if (_text.substr(_at, word.size()) == word) {
            _at += word.size();
            return true;
        }
        return false;
    }

    // Null reads as an absent field.
    std::optional<PlainValue> ReadValue() {
        if (Peek('"')) {
            return ReadString();
        }
        if (AcceptWord("true")) {
            return true;
        }
        if (AcceptWord("false")) {
            return false;
        }
        if (AcceptWord("null")) {
            return std::nullopt;
        }
        // Whatever is left must be a number. An opening bracket or brace yields an empty run of
        // digits there and is reported as not a plain scalar.
        return ReadNumber();
    }

    PlainValue ReadNumber() {
        SkipSpace();
        const std::size_t start = _at;
        bool real = false;
        // Takes the longest run of number characters without checking their order; from_chars
        // judges the run afterwards and must consume all of it, so 1-2 is rejected.
        while (_at < _text.size() &&
               std::string_view("+-0123456789.eE").find(_text[_at]) != std::string_view::npos) {
            real = real || _text[_at] == '.' || _text[_at] == 'e' || _text[_at] == 'E';
            ++_at;
        }
        const char* first = _text.data() + start;
        const char* last = _text.data() + _at;
        // Without a point or exponent the value stays an exact 64-bit integer. One that does not
        // fit, such as 9223372036854775808, falls through and is read as a double.
        if (!real) {
            std::int64_t integer = 0;
            if (const auto [end, error] = std::from_chars(first, last, integer);
                error == std::errc() && end == last) {
                return integer;
            }
        }
        double number = 0;
        if (const auto [end, error] = std::from_chars(first, last, number);
            error != std::errc() || end != last) {
            Fail("a value that is not a plain scalar");
        }
        return number;
    }

    std::string ReadString() {
        Expect('"');
        std::string out;
        while (true) {
            if (_at >= _text.size()) {
                Fail("an unterminated string");
            }
            const char c = _text[_at++];
            if (c == '"') {
                return out;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                Fail("a control character in a string");
            }
            if (c == '\\') {
                ReadEscape(out);
                continue;
            }
            // The cursor is already past c, hence the -1 here and in the advance below. For a
            // three-byte character at offset 10, _at is 11 now and 13 afterwards.
            const std::size_t length = Internal::Utf8SequenceLength(_text, _at - 1);
            if (length == 0) {
                Fail("text that is not UTF-8");
            }
            out.append(_text.substr(_at - 1, length));
            _at += length - 1;
        }
    }

    void ReadEscape(std::string& out) {
        if (_at >= _text.size()) {
            Fail("an unterminated escape");
        }
        const char c = _text[_at++];
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            return;
        case 'b':
            out += '\b';
            return;
        case 'f':
            out += '\f';
            return;
        case 'n':
            out += '\n';
            return;
        case 'r':
            out += '\r';
            return;
        case 't':
            out += '\t';
            return;
        case 'u':
            AppendUtf8(out, ReadCodePoint());
            return;
        default:
            Fail("an unknown escape");
        }
    }

    std::uint32_t ReadHex4() {
        if (_at + 4 > _text.size()) {
            Fail("a short \\u escape");
        }
        std::uint32_t unit = 0;
        const auto [end, error] = std::from_chars(_text.data() + _at, _text.data() + _at + 4, unit, 16);
        // from_chars stops at the first character that is not a hex digit and still reports
        // success, so the end check is what rejects 12G4.
        if (error != std::errc() || end != _text.data() + _at + 4) {
            Fail("a bad \\u escape");
        }
        _at += 4;
        return unit;
    }

    std::uint32_t ReadCodePoint() {
        const std::uint32_t high = ReadHex4();
        // Code units outside the surrogate range are complete characters. A high surrogate must be
        // followed by a second escape holding the low half, and neither half is accepted alone.
        if (high < 0xD800 || high > 0xDBFF) {
            if (high >= 0xDC00 && high <= 0xDFFF) {
                Fail("a lone low surrogate");
            }
            return high;
        }
        if (!AcceptWord("\\u")) {
            Fail("a lone high surrogate");
        }
        const std::uint32_t low = ReadHex4();
        if (low < 0xDC00 || low > 0xDFFF) {
            Fail("a bad surrogate pair");
        }
        return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
    }

    // Relies on ReadCodePoint having ruled out lone surrogates and values above 0x10FFFF. As an
    // example, 0xE9 takes the two-byte form: 0xC0 | 3 gives 0xC3 and 0x80 | 0x29 gives 0xA9.
    static void AppendUtf8(std::string& out, std::uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // A view, not a copy: the caller's text must stay alive until Read returns. The record owns
    // its strings.
    std::string_view _text;
    std::size_t _at = 0;
};

// Bytes that are not UTF-8 (a string the game was handed from outside) are written as U+FFFD, so the text
// stays JSON that either converter reads.
void WriteString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (static_cast<unsigned char>(c) >= 0x80) {
            const std::size_t length = Internal::Utf8SequenceLength(text, at);
            out += length == 0 ? std::string_view("\\ufffd") : text.substr(at, length);
            // The loop's own ++at supplies the last step. A bad byte therefore moves on by just
            // one, and the text after it is examined afresh.
            at += length == 0 ? 0 : length - 1;
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// Visitor that appends to the caller's string through a reference, so it must not outlive that
// string.
struct ValueWriter {
    std::string& out;
    void operator()(bool value) const { out += value ? "true" : "false"; }
    void operator()(std::int32_t value) const { out += std::to_string(value); }
    void operator()(std::int64_t value) const { out += std::to_string(value); }
    void operator()(double value) const {
        char digits[32];
        // Gives the shortest digits that read back to the same double, which 32 characters always
        // hold. 3.0 comes out as 3 and so returns as an integer, which the double overload of
        // ReadField accepts.
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        // JSON has no form for infinities and NaN; they are written as null and read back as absent.
        const std::string_view text(digits, static_cast<std::size_t>(result.ptr - digits));
        out += text.find_first_of("in") == std::string_view::npos ? std::string(text) : std::string("null");
    }
    void operator()(const std::string& value) const { WriteString(out, value); }
};

} // namespace

PlainRecord JsonEngineConverter::Deserialize(std::string_view text) const {
    return FlatObjectReader(text).Read();
}

std::string JsonEngineConverter::Serialize(const PlainRecord& record) const {
    std::string out = "{";
    for (const auto& [key, value] : record) {
        // A length above 1 means a member already follows the opening brace, so the first member
        // gets no comma.
        if (out.size() > 1) {
            out += ',';
        }
        WriteString(out, key);
        out += ':';
        std::visit(ValueWriter{out}, value);
    }
    return out + "}";
}

} // namespace Ovra

// Typed reads of plain record fields.
#include "Runtime/Services/PlainRecord.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Ovra {

namespace {

// Fills typed fields from a plain record. Each ReadField overload looks the name up with Find,
// then either stores the value or throws std::invalid_argument through WrongType; an absent name
// leaves the target as the caller set it. Find scans from the front, so the first of several equal
// names wins.
const PlainValue* Find(const PlainRecord& record, const char* name) {
    for (const auto& [key, value] : record) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

[[noreturn]] void WrongType(const char* name, const char* expected) {
    throw std::invalid_argument(std::string("The field \"") + name + "\" is not " + expected);
}

// Converters cannot tell 3 from 3.0 or a 32-bit from a 64-bit number, so numbers read into any numeric
// field whose range holds them exactly.
template <class Integer>
Integer ReadInteger(const PlainValue& value, const char* name) {
    long double number = 0;
    if (const auto* i32 = std::get_if<std::int32_t>(&value)) {
        number = *i32;
    } else if (const auto* i64 = std::get_if<std::int64_t>(&value)) {
        number = static_cast<long double>(*i64);
    } else if (const auto* real = std::get_if<double>(&value)) {
        number = *real;
    } else {
        WrongType(name, "an integer");
    }
    // Must come before the cast, because converting an out-of-range floating value to an integer
    // is undefined. 3.0 passes and 3.5 fails; 3000000000 fits a 64-bit field but not a 32-bit one.
    // NaN fails the first test, as it never equals itself, and infinities fail the range.
    if (std::trunc(number) != number ||
        number < static_cast<long double>(std::numeric_limits<Integer>::min()) ||
        number > static_cast<long double>(std::numeric_limits<Integer>::max())) {
        WrongType(name, "an integer in range");
    }
    return static_cast<Integer>(number);
}

} // namespace

void ReadField(const PlainRecord& record, const char* name, bool& target) {
    if (const auto* value = Find(record, name)) {
        const auto* flag = std::get_if<bool>(value);
        // No conversion from other types: 1 or "true" is an error, not a true flag.
        if (flag == nullptr) {
            WrongType(name, "a bool");
        }
        target = *flag;
    }
}

void ReadField(const PlainRecord& record, const char* name, std::int32_t& target) {
    if (const auto* value = Find(record, name)) {
        target = ReadInteger<std::int32_t>(*value, name);
    }
}

void ReadField(const PlainRecord& record, const char* name, std::int64_t& target) {
    if (const auto* value = Find(record, name)) {
        target = ReadInteger<std::int64_t>(*value, name);
    }
}

void ReadField(const PlainRecord& record, const char* name, double& target) {
    if (const auto* value = Find(record, name)) {
        if (const auto* real = std::get_if<double>(value)) {
            target = *real;
        } else if (std::holds_alternative<bool>(*value) || std::holds_alternative<std::string>(*value)) {
            // Caught here so the message asks for a number; ReadInteger would ask for an integer.
            WrongType(name, "a number");
        } else {
            // A whole number in the text arrives as an integer, so 3 is turned into 3.0 here.
            target = static_cast<double>(ReadInteger<std::int64_t>(*value, name));
        }
    }
}

void ReadField(const PlainRecord& record, const char* name, std::string& target) {
    if (const auto* value = Find(record, name)) {
        const auto* text = std::get_if<std::string>(value);
        if (text == nullptr) {
            WrongType(name, "a string");
        }
        target = *text;
    }
}

} // namespace Ovra

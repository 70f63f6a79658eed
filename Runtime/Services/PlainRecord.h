// A plain record as the JSON converters see it: named public fields with scalar values, in field order.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace Ovra {

using PlainValue = std::variant<bool, std::int32_t, std::int64_t, double, std::string>;
using PlainRecord = std::vector<std::pair<std::string, PlainValue>>;

// Reads of one field into its member; a field absent from the record leaves the member as it is.
void ReadField(const PlainRecord& record, const char* name, bool& target);
void ReadField(const PlainRecord& record, const char* name, std::int32_t& target);
void ReadField(const PlainRecord& record, const char* name, std::int64_t& target);
void ReadField(const PlainRecord& record, const char* name, double& target);
void ReadField(const PlainRecord& record, const char* name, std::string& target);

// One public field of a record type T: its JSON name and its member pointer.
template <class T, class M>
struct RecordField {
    const char* name;
    M T::*member;
};

template <class T, class M>
constexpr RecordField<T, M> Field(const char* name, M T::*member) {
    return {name, member};
}

// A record type lists its public fields, in declared order, as `static constexpr auto Fields =
// std::tuple(...)`.
template <class T>
concept RecordType = requires {
    T::Fields;
};

template <RecordType T>
PlainRecord ToPlainRecord(const T& value) {
    PlainRecord record;
    std::apply(
        [&](const auto&... field) {
            (record.emplace_back(field.name, PlainValue(value.*(field.member))), ...);
        },
        T::Fields);
    return record;
}

// Fields absent from `record` keep their defaults, as the engine's utility reads plain records.
// Throws std::invalid_argument naming the field when a value has another type.
template <RecordType T>
T FromPlainRecord(const PlainRecord& record) {
    T value{};
    std::apply([&](const auto&... field) { (ReadField(record, field.name, value.*(field.member)), ...); },
               T::Fields);
    return value;
}

} // namespace Ovra

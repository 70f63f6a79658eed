// Turns plain records into JSON text and back; the data store picks one at start-up.
#pragma once

#include "Runtime/Services/PlainRecord.h"

#include <string>
#include <string_view>

namespace Ovra {

class IJsonConverter {
public:
    virtual ~IJsonConverter() = default;
    // Whether this converter can work in this build.
    virtual bool Initialize() = 0;
    // Throws std::invalid_argument when `text` is not a JSON object of scalar fields.
    virtual PlainRecord Deserialize(std::string_view text) const = 0;
    virtual std::string Serialize(const PlainRecord& record) const = 0;

    template <RecordType T>
    T Deserialize(std::string_view text) const {
        return FromPlainRecord<T>(Deserialize(text));
    }
    template <RecordType T>
    std::string Serialize(const T& value) const {
        return Serialize(ToPlainRecord(value));
    }
};

} // namespace Ovra

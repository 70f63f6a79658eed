// The data store service interface, registered as "OvraIDataManager": typed records kept as JSON text.
#pragma once

#include "Runtime/Core/IService.h"
#include "Runtime/Core/ServiceAttribute.h"
#include "Runtime/Services/IJsonConverter.h"

#include <stdexcept>
#include <string>

namespace Ovra {

class IDataManager : public virtual IService {
public:
    // `defaultValue` when nothing is stored under `key`. Throws std::invalid_argument when the stored text
    // is not a T; the stored text is left as it is.
    template <RecordType T>
    T Get(const std::string& key, const T& defaultValue) {
        const std::string text = ReadText(key);
        return text.empty() ? defaultValue : Converter().template Deserialize<T>(text);
    }
    template <RecordType T>
    void Set(const std::string& key, const T& value) {
        WriteText(key, Converter().Serialize(value));
    }

protected:
    // Throws std::logic_error before Initialize has completed.
    virtual const IJsonConverter& Converter() const = 0;
    // The stored text, empty when absent.
    virtual std::string ReadText(const std::string& key) const = 0;
    virtual void WriteText(const std::string& key, const std::string& text) = 0;
};

template <>
struct ServiceAttribute<IDataManager> {
    static constexpr std::string_view Name = "OvraIDataManager";
};

} // namespace Ovra

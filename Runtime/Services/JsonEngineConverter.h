// The data store's converter in the manner of the engine's JSON utility: flat records of scalar fields only.
#pragma once

#include "Runtime/Services/IJsonConverter.h"

namespace Ovra {

class JsonEngineConverter final : public IJsonConverter {
public:
    // Needs nothing beyond the engine, so it always works.
    bool Initialize() override { return true; }
    PlainRecord Deserialize(std::string_view text) const override;
    std::string Serialize(const PlainRecord& record) const override;
    using IJsonConverter::Deserialize;
    using IJsonConverter::Serialize;
};

} // namespace Ovra

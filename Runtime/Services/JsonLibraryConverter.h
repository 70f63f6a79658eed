// The data store's converter over the general-purpose JSON library the build links.
#pragma once

#include "Runtime/Services/IJsonConverter.h"

namespace Ovra {

class JsonLibraryConverter final : public IJsonConverter {
public:
    bool Initialize() override;
    PlainRecord Deserialize(std::string_view text) const override;
    std::string Serialize(const PlainRecord& record) const override;
    using IJsonConverter::Deserialize;
    using IJsonConverter::Serialize;
};

} // namespace Ovra

// The data store over the engine's key-value store, with the JSON library's converter when it can work.
#pragma once

#include "Runtime/Services/IDataManager.h"

#include <memory>
#include <optional>

namespace Ovra {

class DefaultDataManager final : public IDataManager {
public:
    using ServiceInterfaces = ServiceInterfaceList<IDataManager>;

    DefaultDataManager() = default;
    // For tests and builds that must use one converter.
    explicit DefaultDataManager(std::unique_ptr<IJsonConverter> preferred)
        : _preferred(std::move(preferred)) {}

    Task<bool> Initialize() override;
    void Destroy() override {}

protected:
    const IJsonConverter& Converter() const override;
    std::string ReadText(const std::string& key) const override;
    void WriteText(const std::string& key, const std::string& text) override;

private:
    std::unique_ptr<IJsonConverter> _preferred;
    std::unique_ptr<IJsonConverter> _impl;
    std::optional<Task<bool>> _initializer;
};

} // namespace Ovra

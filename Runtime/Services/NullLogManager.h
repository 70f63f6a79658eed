// Breadcrumbs to the engine log, for hosts without crash reporting.
#pragma once

#include "Runtime/Services/ILogManager.h"

namespace Ovra {

class NullLogManager final : public ILogManager {
public:
    using ServiceInterfaces = ServiceInterfaceList<ILogManager>;

    Task<bool> Initialize() override { return Task<bool>::FromResult(true); }
    void Destroy() override {}
    void Log(const std::string& message, const std::string& memberName, const std::string& sourceFilePath,
             int sourceLineNumber) override;
};

} // namespace Ovra

// The log service interface, registered as "OvraILogManager".
#pragma once

#include "Runtime/Core/IService.h"
#include "Runtime/Core/ServiceAttribute.h"

#include <stdexcept>
#include <string>

namespace Ovra {

class ILogManager : public virtual IService {
public:
    // A crash-report breadcrumb; callers pass their own member name, source file and line.
    // Every real manager overrides this; the default only serves registry-only stand-ins and says so loudly.
    virtual void Log(const std::string& message, const std::string& memberName,
                     const std::string& sourceFilePath, int sourceLineNumber) {
        (void)message, (void)memberName, (void)sourceFilePath, (void)sourceLineNumber;
        throw std::logic_error("This log service does not write breadcrumbs");
    }
};

template <>
struct ServiceAttribute<ILogManager> {
    static constexpr std::string_view Name = "OvraILogManager";
};

} // namespace Ovra

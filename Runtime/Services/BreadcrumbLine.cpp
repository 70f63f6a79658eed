// Breadcrumb formatting.
#include "Runtime/Services/BreadcrumbLine.h"

#include <fmt/format.h>

namespace Ovra::Internal {

// Builds one breadcrumb line from a call site and an optional message: "src/ui\Shop.cpp", 12,
// "Buy" and "ok" give "Shop.cpp:12: Buy: ok", and an empty message gives "Shop.cpp:12: Buy".
std::string BreadcrumbLine::Format(const std::string& message, const std::string& memberName,
                                   const std::string& sourceFilePath, int sourceLineNumber) {
    // Either separator counts, whichever comes last, so paths of both styles work.
    const auto slash = sourceFilePath.find_last_of("/\\");
    const std::string fileName =
        slash == std::string::npos ? sourceFilePath : sourceFilePath.substr(slash + 1);
    const std::string what = message.empty() ? memberName : memberName + ": " + message;
    return fmt::format("{0}:{1}: {2}", fileName, sourceLineNumber, what);
}

} // namespace Ovra::Internal

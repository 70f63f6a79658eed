// Breadcrumbs as ordinary engine log lines.
#include "Runtime/Services/NullLogManager.h"

#include "Engine2D/Log.h"
#include "Runtime/Services/BreadcrumbLine.h"

namespace Ovra {

// Sends each breadcrumb straight to the engine's info log. BreadcrumbLine builds the text from the
// message and the caller's location; nothing is kept here.
void NullLogManager::Log(const std::string& message, const std::string& memberName,
                         const std::string& sourceFilePath, int sourceLineNumber) {
    Engine2D::Log::Info(
        Internal::BreadcrumbLine::Format(message, memberName, sourceFilePath, sourceLineNumber));
}

} // namespace Ovra

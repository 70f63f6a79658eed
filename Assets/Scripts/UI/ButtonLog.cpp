// Breadcrumbs through the log manager when the package has one, else the engine log.
#include "UI/ButtonLog.h"

#include "Engine2D/Log.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Services/ILogManager.h"
#include "UI/SoundManager.h"

#include <fmt/format.h>
#include <memory>
#include <stdexcept>

namespace Dominoes::UI {
namespace {

std::shared_ptr<Ovra::ILogManager> RegisteredLogManager() {
    try {
        return Ovra::ServiceLocator::Resolve<Ovra::ILogManager>();
    } catch (const std::runtime_error&) {
        // Nothing registered yet (start-up, tests, tools): the engine log takes the breadcrumb.
        return nullptr;
    }
}

// The log manager's own Log builds the same line; a manager without that operation cannot take it.
template <class Manager>
bool WriteThrough(Manager& manager, std::string_view memberName, std::string_view sourceFilePath,
                  int sourceLineNumber) {
    if constexpr (requires {
                      manager.Log(std::string(), std::string(memberName), std::string(sourceFilePath),
                                  sourceLineNumber);
                  }) {
        manager.Log(std::string(), std::string(memberName), std::string(sourceFilePath), sourceLineNumber);
        return true;
    } else {
        return false;
    }
}

} // namespace

std::string ButtonLog::Line(std::string_view memberName, std::string_view sourceFilePath,
                            int sourceLineNumber) {
    const auto slash = sourceFilePath.find_last_of("/\\");
    const std::string_view fileName =
        slash == std::string_view::npos ? sourceFilePath : sourceFilePath.substr(slash + 1);
    return fmt::format("{}:{}: {}", fileName, sourceLineNumber, memberName);
}

void ButtonLog::Write(std::string_view memberName, std::string_view sourceFilePath, int sourceLineNumber) {
    if (auto manager = RegisteredLogManager();
        manager && WriteThrough(*manager, memberName, sourceFilePath, sourceLineNumber)) {
        return;
    }
    Engine2D::Log::Info(Line(memberName, sourceFilePath, sourceLineNumber));
}

void ButtonLog::PlayClickSound() {
    if (SoundManager::instance != nullptr) {
        SoundManager::instance->PlaySoundClick();
    }
}

} // namespace Dominoes::UI

// The desktop native plugin manager: notes the activity, the version and the plugins it is told about.
#pragma once

#include "Native/MessageRecorder.h"
#include "Runtime/Core/IPluginManagerImpl.h"

#include <memory>

namespace Native {

class DesktopPluginManager final : public Ovra::Internal::IPluginManagerImpl {
public:
    explicit DesktopPluginManager(std::shared_ptr<MessageRecorder> recorder)
        : _recorder(std::move(recorder)) {}
    void SetActivity(const std::string& activity) override { _recorder->Record("setActivity", activity); }
    void InitializePlugins(const std::string& version) override {
        _recorder->Record("initializePlugins", version);
    }
    void AddPlugin(const std::string& name) override { _recorder->Record("addPlugin", name); }
    void RemovePlugin(const std::string& name) override { _recorder->Record("removePlugin", name); }

private:
    std::shared_ptr<MessageRecorder> _recorder;
};

} // namespace Native

// Scenes as builders registered by name. A load is carried out at the end of the frame that asks for
// it, after deferred destruction, so a button handler that loads a scene is never destroyed mid-call.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine2D {

class SceneGraph;

class SceneManager {
public:
    using Builder = std::function<void(SceneGraph&)>;
    using LoadedHook = std::function<void(const std::string&)>;
    using HookId = std::uint64_t;

    explicit SceneManager(SceneGraph& graph) : _graph(&graph) {}

    // Throws std::invalid_argument when `name` is already registered.
    void RegisterScene(std::string name, Builder builder);
    bool HasScene(std::string_view name) const;
    // Schedules `name` for the end of this frame; the last request in a frame wins. Throws
    // std::runtime_error naming the scene when it is not registered.
    void LoadScene(std::string_view name);
    bool IsLoadPending() const { return _pending.has_value(); }
    // The scene loaded last; empty before the first load.
    const std::string& ActiveSceneName() const { return _active; }

    // Run, in registration order, after a scene is built.
    HookId AddLoadedHook(LoadedHook hook);
    bool RemoveLoadedHook(HookId id);

    // Frame loop step: destroys every object not kept through loads, builds the scene, runs the hooks.
    // Returns whether a scene was built.
    bool ApplyPendingLoad();

private:
    SceneGraph* _graph;
    std::map<std::string, Builder, std::less<>> _builders;
    std::vector<std::pair<HookId, LoadedHook>> _hooks;
    std::optional<std::string> _pending;
    std::string _active;
    HookId _nextHookId = 1;
};

} // namespace Engine2D

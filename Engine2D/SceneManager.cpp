// Scene registration and the end-of-frame load.
#include "Engine2D/SceneManager.h"

#include "Engine2D/Log.h"
#include "Engine2D/SceneGraph.h"

#include <stdexcept>

namespace Engine2D {

// Keeps scene builders by name and swaps scenes in two steps. LoadScene only checks the name and
// stores it; ApplyPendingLoad later takes it, clears out the graph, runs the builder and then the
// hooks. A scene must be registered before LoadScene names it, and builders are not removed here,
// so the lookup during the load finds its entry.
void SceneManager::RegisterScene(std::string name, Builder builder) {
    if (_builders.contains(name)) {
        throw std::invalid_argument("Scene already registered: " + name);
    }
    _builders.emplace(std::move(name), std::move(builder));
}

bool SceneManager::HasScene(std::string_view name) const {
    return _builders.find(name) != _builders.end();
}

void SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        throw std::runtime_error("Scene not registered: " + std::string(name));
    }
    _pending = std::string(name);
}

SceneManager::HookId SceneManager::AddLoadedHook(LoadedHook hook) {
    _hooks.emplace_back(_nextHookId, std::move(hook));
    return _nextHookId++;
}

bool SceneManager::RemoveLoadedHook(HookId id) {
    return std::erase_if(_hooks, [id](const auto& entry) { return entry.first == id; }) > 0;
}

bool SceneManager::ApplyPendingLoad() {
    if (!_pending) {
        return false;
    }
    // The request is taken and cleared before anything runs, so a LoadScene made by an OnDestroy,
    // the builder or a hook stays pending for the next call.
    const std::string name = std::move(*_pending);
    _pending.reset();
    _graph->DestroyAllButSurvivors();
    _active = name;
    try {
        _builders.find(name)->second(*_graph);
    } catch (const std::exception& e) {
        Log::Error("Building scene '" + name + "' failed: " + e.what());
    } catch (...) {
        Log::Error("Building scene '" + name + "' failed: unknown exception");
    }
    // Walks a copy, because a hook may add or remove hooks; such changes count from the next load.
    for (const auto& hook : std::vector(_hooks)) {
        try {
            hook.second(name);
        } catch (const std::exception& e) {
            Log::Error("Scene loaded hook for '" + name + "' failed: " + e.what());
        } catch (...) {
            Log::Error("Scene loaded hook for '" + name + "' failed: unknown exception");
        }
    }
    return true;
}

} // namespace Engine2D

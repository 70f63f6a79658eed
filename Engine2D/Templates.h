// Templates ("prefabs"): builders registered by resource path that each return a fresh object tree.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Engine2D {

class GameObject;
class SceneGraph;
class Transform;

class Templates {
public:
    using Builder = std::function<GameObject*(SceneGraph&)>;

    explicit Templates(SceneGraph& graph) : _graph(&graph) {}

    // Throws std::invalid_argument when `path` is already registered.
    void Register(std::string path, Builder builder);
    bool Contains(std::string_view path) const;
    // Builds a fresh tree and places it under `parent` (nullptr: scene root), keeping its local values.
    // Throws std::runtime_error naming the path when none is registered or the builder returns nothing.
    GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);

private:
    SceneGraph* _graph;
    std::map<std::string, Builder, std::less<>> _builders;
};

} // namespace Engine2D

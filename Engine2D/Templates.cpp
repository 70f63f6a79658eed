// Template registration and instantiation.
#include "Engine2D/Templates.h"

#include "Engine2D/GameObject.h"
#include "Engine2D/SceneGraph.h"

#include <stdexcept>

namespace Engine2D {

void Templates::Register(std::string path, Builder builder) {
    // Tested before the move below empties `path`, so the message can still name it; emplace alone
    // would keep the first builder and drop the new one unnoticed.
    if (_builders.contains(path)) {
        throw std::invalid_argument("Template already registered: " + path);
    }
    _builders.emplace(std::move(path), std::move(builder));
}

bool Templates::Contains(std::string_view path) const {
    return _builders.find(path) != _builders.end();
}

GameObject* Templates::Instantiate(std::string_view path, Transform* parent) {
    const auto found = _builders.find(path);
    if (found == _builders.end()) {
        throw std::runtime_error("Template not registered: " + std::string(path));
    }
    GameObject* root = found->second(*_graph);
    if (root == nullptr) {
        throw std::runtime_error("Template built nothing: " + std::string(path));
    }
    // The builder has already made the tree, so only a given parent calls for a move; false keeps
    // the local values as built.
    if (parent != nullptr) {
        root->GetTransform().SetParent(parent, false);
    }
    return root;
}

} // namespace Engine2D

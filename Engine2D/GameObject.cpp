// Scene object state changes that the scene graph must hear about.
#include "Engine2D/GameObject.h"

#include "Engine2D/SceneGraph.h"

#include <stdexcept>

namespace Engine2D {

// Holds the object's own state and passes on to its scene graph whatever affects more than the
// object itself. Destruction, activity changes and new components all go through _graph, which
// must therefore outlive the object.
GameObject::GameObject(SceneGraph& graph, std::string name)
    : _graph(&graph), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::Destroy(GameObject* object) {
    if (object != nullptr) {
        object->_graph->Destroy(object);
    }
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (object != nullptr) {
        object->_graph->DontDestroyOnLoad(object);
    }
}

void GameObject::SetLayer(std::int32_t layer) {
    if (layer < 0 || layer >= LayerCount) {
        throw std::invalid_argument("Layer must be between 0 and 31");
    }
    _layer = layer;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    // The flag is stored first so that RefreshActivity sees the new value.
    _activeSelf = active;
    _graph->RefreshActivity(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The reference is taken before the move empties the pointer. Owner and creation frame are set
    // before Register, which may already run the component's callbacks.
    Component& attached = *component;
    attached._gameObject = this;
    attached._createdFrame = _graph->GetTime().FrameCount();
    _components.push_back(std::move(component));
    _graph->Register(attached);
}

} // namespace Engine2D

// One picture provider per process: the first one made stays, later ones remove themselves.
#include "Engine/Controller/DominoFactoryController.h"

#include "Engine2D/Engine.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Log.h"
#include "Engine2D/SceneGraph.h"

namespace {
// Turns a tile index or a pip value into a picture path, read from lists that Init fills once.
// While an engine runs, the static path methods go through Instance, which makes the provider on
// first use; otherwise they build the path themselves under the same range rules.
const std::string noPicture;
}

DominoFactoryController* DominoFactoryController::_instance = nullptr;

DominoFactoryController* DominoFactoryController::Instance() {
    if (_instance == nullptr) {
        auto& graph = Engine2D::Engine::Current().GetSceneGraph();
        auto* object = graph.CreateObject("DominoFactoryController");
        graph.DontDestroyOnLoad(object);
        object->AddComponent<DominoFactoryController>();
    }
    // Awake sets _instance, so it must have run by the time this is read.
    return _instance;
}

std::string DominoFactoryController::SpritePath(std::int32_t index) {
    if (!Engine2D::Engine::HasCurrent()) {
        const auto last = SPRITE_COUNT - 1;
        // An index outside 0..29 gets the last picture, as in CloneSprite: both -1 and 30 give 29.
        return SPRITE_PATH + std::to_string(index < 0 || index > last ? last : index);
    }
    return Instance()->CloneSprite(index);
}

std::string DominoFactoryController::DotPath(std::int32_t value) {
    if (!Engine2D::Engine::HasCurrent()) {
        return value < 0 || value >= DOT_COUNT ? std::string() : DOT_PATH + std::to_string(value);
    }
    return Instance()->CloneDot(value);
}

void DominoFactoryController::Awake() {
    if (_instance != nullptr && _instance != this) {
        // A duplicate takes its whole object with it and returns before Init, so its lists stay
        // unfilled.
        Engine2D::GameObject::Destroy(GetGameObject());
        return;
    }
    _instance = this;
    Init();
}

void DominoFactoryController::OnDestroy() {
    // Only the registered provider clears the pointer; a duplicate being destroyed must leave it
    // set.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void DominoFactoryController::Init() {
    // A second run would append every path again, doubling the 30 sprites to 60.
    if (initialize) {
        return;
    }
    initialize = true;
    for (std::int32_t i = 0; i < SPRITE_COUNT; ++i) {
        sprites.push_back(SPRITE_PATH + std::to_string(i));
    }
    for (std::int32_t value = 0; value < DOT_COUNT; ++value) {
        dots.push_back(DOT_PATH + std::to_string(value));
    }
}

const std::string& DominoFactoryController::CloneSprite(std::int32_t index) const {
    // This check comes first because back() on an empty vector is undefined.
    if (sprites.empty()) {
        return noPicture;
    }
    if (index < 0 || index >= static_cast<std::int32_t>(sprites.size())) {
        Engine2D::Log::Info("==>> index out of rank " + std::to_string(index));
        return sprites.back();
    }
    return sprites[static_cast<std::size_t>(index)];
}

const std::string& DominoFactoryController::CloneDot(std::int32_t value) const {
    if (value < 0 || value >= static_cast<std::int32_t>(dots.size())) {
        // The result is a reference, so the empty answer must be a string that outlives the call.
        return noPicture;
    }
    return dots[static_cast<std::size_t>(value)];
}

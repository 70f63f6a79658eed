// The shop's template: title, chip counter, the combo offer and four chip-pack slots.
#pragma once

namespace Engine2D {
class GameObject;
class SceneGraph;
} // namespace Engine2D

namespace Dominoes::Scenes {

class ShopTemplate {
public:
    static constexpr const char* NAME = "ShopDialogV2";
    static Engine2D::GameObject* Build(Engine2D::SceneGraph& scene);
};

} // namespace Dominoes::Scenes

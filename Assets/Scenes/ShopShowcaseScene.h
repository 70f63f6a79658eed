// The felt with a chip counter and a shop button: the shop opened, bought from and counted as the menu
// would, before there is a menu (and a check of the shop and the store's sheet in the window).
#pragma once

#include "Engine2D/Component.h"
#include "UI/IChipDisplay.h"

#include <cstdint>

namespace Engine2D {
class SceneGraph;
class SceneManager;
class Text;
} // namespace Engine2D

namespace Dominoes::Scenes {

class ShopShowcase : public Engine2D::Component, public UI::IChipDisplay {
public:
    static constexpr const char* Name = "ShopShowcase";

    static void Register(Engine2D::SceneManager& scenes);
    static void Build(Engine2D::SceneGraph& scene);

    Engine2D::Text* chipText = nullptr;

    void SetChip(std::int32_t chip) override;
    // Button handler: the shop, with this scene's counter following it.
    void OnShopClicked();

protected:
    // The purchase manager starts as the launcher starts it.
    void Start() override;
};

} // namespace Dominoes::Scenes

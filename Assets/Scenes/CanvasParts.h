// Small builders of the table's canvas: a placed element and a plain label, shared by the table's parts.
#pragma once

#include "Engine2D/Color.h"
#include "Engine2D/Vector2.h"

#include <cstdint>
#include <functional>

namespace Engine2D {
class GameObject;
class SceneGraph;
class Text;
} // namespace Engine2D

namespace Dominoes::Scenes::CanvasParts {

// The table's text colours: gold for points, cream for words.
inline constexpr Engine2D::Color Gold{0.98F, 0.78F, 0.20F, 1.0F};
inline constexpr Engine2D::Color Cream{1.0F, 0.97F, 0.88F, 1.0F};

// An element of `size` at `position` from its anchor point in the parent (canvas units, y up).
Engine2D::GameObject* AddElement(Engine2D::SceneGraph& scene, const char* name, Engine2D::GameObject& parent,
                                 Engine2D::Vector2 position, Engine2D::Vector2 size,
                                 Engine2D::Vector2 anchor = {0.5F, 0.5F});
// A label that lets touches through to what lies under it.
Engine2D::Text* AddText(Engine2D::SceneGraph& scene, Engine2D::GameObject& parent, const char* name,
                        Engine2D::Vector2 position, Engine2D::Vector2 size, std::int32_t fontSize,
                        Engine2D::Color color, Engine2D::Vector2 anchor = {0.5F, 0.5F});

// An orange button running `click`; returns its label, empty, for the caller to fill or translate.
Engine2D::Text* AddButton(Engine2D::SceneGraph& scene, Engine2D::GameObject& parent, const char* name,
                          Engine2D::Vector2 position, Engine2D::Vector2 size, Engine2D::Vector2 anchor,
                          std::function<void()> click);

} // namespace Dominoes::Scenes::CanvasParts

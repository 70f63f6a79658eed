// What the launcher, menu and loading scenes share: the camera over a full-screen backdrop, the canvas,
// the sound manager every scene template carries, and the menu's kinds of button.
#pragma once

#include "Engine2D/Vector2.h"

#include <cstdint>
#include <functional>
#include <string>

class MultilingualText;

namespace Engine2D {
class Camera;
class GameObject;
class SceneGraph;
class Text;
} // namespace Engine2D

namespace Dominoes::Scenes::ShellSceneParts {

// World units of half the screen's height: 100 pixels a unit on the 960-pixel reference screen.
inline constexpr float CAMERA_SIZE = 4.8F;
inline constexpr const char* BACKGROUND = "Images/NewImage/Menu/background";

Engine2D::Camera& AddCamera(Engine2D::SceneGraph& scene);
// The picture stretched over the camera's whole view, behind everything.
void AddBackground(Engine2D::SceneGraph& scene, const char* picture = BACKGROUND);
// The first one of a run stays for good; later ones remove themselves.
void AddSoundManager(Engine2D::SceneGraph& scene);
Engine2D::GameObject& AddCanvas(Engine2D::SceneGraph& scene);

// A picture button at `position` from its anchor point in `parent` (canvas units, y up).
Engine2D::GameObject& AddPictureButton(Engine2D::GameObject& parent, const char* name, const char* picture,
                                       Engine2D::Vector2 position, Engine2D::Vector2 size,
                                       Engine2D::Vector2 anchor, std::function<void()> click);
// A label over the whole of `parent`, letting touches through.
Engine2D::Text& AddLabel(Engine2D::GameObject& parent, std::int32_t fontSize, Engine2D::Vector2 inset = {});
// The same, translated from a key the scene's controller sets.
MultilingualText& AddTranslatedLabel(Engine2D::GameObject& parent, std::int32_t fontSize,
                                     Engine2D::Vector2 inset = {});

} // namespace Dominoes::Scenes::ShellSceneParts

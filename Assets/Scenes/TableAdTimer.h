// The in-game ad timer's strip under the table's top bar, wired to the match and its thank-you dialog.
#pragma once

class GameController;

namespace Engine2D {
class GameObject;
class SceneGraph;
} // namespace Engine2D

namespace Dominoes::UI {
class TimeBar;
}

namespace Dominoes::Scenes::TableAdTimer {

UI::TimeBar& Build(Engine2D::SceneGraph& scene, Engine2D::GameObject& canvas, GameController& game);

} // namespace Dominoes::Scenes::TableAdTimer

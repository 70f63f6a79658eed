// What the table does at its dialog points until the real dialogs exist: hands and games follow on by
// themselves, and pause holds the match under a curtain until the player resumes it.
#pragma once

#include "Engine/Controller/ContinuingMatchDialogs.h"
#include "Engine2D/Component.h"

namespace Engine2D {
class GameObject;
class SceneGraph;
} // namespace Engine2D

namespace Dominoes::Scenes {

class TableDialogStandIns : public Engine2D::Component, public ContinuingMatchDialogs {
public:
    // Builds the hidden curtain over everything else on `canvas` and wires the stand-ins into `game`.
    static TableDialogStandIns& Build(Engine2D::SceneGraph& scene, Engine2D::GameObject& canvas,
                                      GameController& game);

    void ShowPauseDialog(GameController& game) override;
    void Resume();
    bool IsPaused() const;

protected:
    void OnDestroy() override;

private:
    Engine2D::GameObject* _curtain = nullptr;
};

} // namespace Dominoes::Scenes

// The settings' difficulty switch: each press moves to the next choice (Easy, Normal, Hard, then Easy
// again), stored at once; the label names the choice. The next table seats its opponent.
#pragma once

#include "Data/Difficulty.h"
#include "Engine2D/Component.h"

class MultilingualText;

namespace Dominoes::UI {

class DifficultyButton : public Engine2D::Component {
public:
    MultilingualText* label = nullptr;

    void OnDifficultyClicked();
    Difficulty Shown() const { return _shown; }

protected:
    void Start() override;

private:
    void Refresh();

    Difficulty _shown = DifficultySetting::DEFAULT;
};

} // namespace Dominoes::UI

// The stored choice is read when the switch starts and written on every press.
#include "UI/DifficultyButton.h"

#include "UI/ButtonLog.h"
#include "UI/MultilingualText.h"

namespace Dominoes::UI {

void DifficultyButton::Start() {
    _shown = DifficultySetting::Get();
    Refresh();
}

void DifficultyButton::OnDifficultyClicked() {
    BUTTON_CLICK();
    const auto next =
        (static_cast<std::size_t>(DifficultySetting::Get()) + 1) % DifficultySetting::NAMES.size();
    _shown = static_cast<Difficulty>(next);
    DifficultySetting::Set(_shown);
    Refresh();
}

void DifficultyButton::Refresh() {
    if (label != nullptr) {
        label->setKey(std::string(DifficultySetting::TEXT_KEYS[static_cast<std::size_t>(_shown)]));
    }
}

} // namespace Dominoes::UI

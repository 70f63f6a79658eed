// The table dialogs' shared pieces.
#include "UI/Dialog/MatchDialogParts.h"

#include "Engine/Controller/GameController.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Log.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/Text.h"
#include "UI/Dialog.h"
#include "UI/DialogOpening.h"
#include "UI/SoundManager.h"

namespace Dominoes::UI::MatchDialogParts {

void ShowNumber(Engine2D::Text* text, std::int32_t value) {
    ShowText(text, std::to_string(value));
}

void ShowText(Engine2D::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

std::int32_t ReadNonNegative(std::string_view key) {
    const std::int32_t value = Engine2D::KeyValueStore::Current().GetInt(key, 0);
    if (value < 0) {
        Engine2D::Log::Error("The stored " + std::string(key) + " is negative (" + std::to_string(value) +
                             "); it counts as 0");
        return 0;
    }
    return value;
}

void ShowOnTable(Dialog* dialog, const GameController* game) {
    DialogOpening::ShowOn(dialog, game != nullptr ? game->canvas() : nullptr);
}

void PlayEndRoundSound() {
    if (auto* sounds = SoundManager::instance) {
        sounds->PlayEndRoundDialog();
    }
}

void PlayResultSound() {
    if (auto* sounds = SoundManager::instance) {
        sounds->PlayResultDialog();
    }
}

} // namespace Dominoes::UI::MatchDialogParts

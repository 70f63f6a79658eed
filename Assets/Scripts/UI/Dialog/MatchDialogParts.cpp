// The table dialogs' shared pieces.
#include "UI/Dialog/MatchDialogParts.h"

#include "Engine/Controller/GameController.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Log.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/Text.h"
#include "UI/Dialog.h"
#include "UI/Dialog/ThankYouDialog.h"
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

namespace {

// The thank-you gift open on `canvas`, if any.
const ThankYouDialog* OpenGift(const Engine2D::Canvas& canvas) {
    for (const auto* child : canvas.GetTransform()->Children()) {
        const auto* gift = child->GetGameObject()->GetComponent<ThankYouDialog>();
        if (gift != nullptr && !gift->IsHiding()) {
            return gift;
        }
    }
    return nullptr;
}

} // namespace

// The thank-you gift freezes the table and waits for its claim: a match dialog that comes while it is up
// (the end of a hand, its replay offer, the lucky draw, the result) waits beneath it, so the touch meant
// for the claim reaches the gift, and the dialog is there when the gift closes.
void ShowOnTable(Dialog* dialog, const GameController* game) {
    Engine2D::Canvas* canvas = game != nullptr ? game->canvas() : nullptr;
    DialogOpening::ShowOn(dialog, canvas);
    if (dialog == nullptr || canvas == nullptr) {
        return;
    }
    if (const auto* gift = OpenGift(*canvas); gift != nullptr && gift != dialog) {
        dialog->GetTransform()->SetSiblingIndex(gift->GetTransform()->GetSiblingIndex());
    }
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

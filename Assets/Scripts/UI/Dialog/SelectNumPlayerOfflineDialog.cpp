// The quick start's rows of choices and its start.
#include "UI/Dialog/SelectNumPlayerOfflineDialog.h"

#include "Data/Stakes.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/Graphic.h"
#include "Engine2D/Ui/Text.h"
#include "UI/ButtonLog.h"

#include <charconv>
#include <string>

namespace {

// Lets the player pick the number of seats and the winning score, then hands both to the start
// callback together with a fixed stake. The button labels carry the values: LabelRow writes the
// numbers on them and Choose reads the pressed label back. Create labels the rows before the
// dialog is returned, and the two choices last until OnStartGame passes them on.
Engine2D::Text* LabelOf(Engine2D::Button& button) {
    return button.GetGameObject()->GetComponentInChildren<Engine2D::Text>(true);
}

void Paint(Engine2D::Button& button, Engine2D::Color color) {
    if (auto* face = button.targetGraphic()) {
        face->SetColor(color);
    }
    if (auto* label = LabelOf(button)) {
        label->SetColor(color);
    }
}

// The first button is painted as chosen, which must agree with the starting values of numPlayer
// and winScore, both Opt1. Empty button slots are skipped, and options must hold a value for each
// of the three places.
template <class Options>
void LabelRow(const std::array<Engine2D::Button*, 3>& row, Options options) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] == nullptr) {
            continue;
        }
        if (auto* label = LabelOf(*row[i])) {
            label->SetText(std::to_string(static_cast<std::int32_t>(options[i])));
        }
        Paint(*row[i],
              i == 0 ? SelectNumPlayerOfflineDialog::CHOSEN : SelectNumPlayerOfflineDialog::NOT_CHOSEN);
    }
}

} // namespace

SelectNumPlayerOfflineDialog* SelectNumPlayerOfflineDialog::Create() {
    auto* dialog = Load<SelectNumPlayerOfflineDialog>("SelectNumPlayerOfflineDialog");
    if (dialog != nullptr) {
        // Replaces the member's default stake; no button changes it afterwards.
        dialog->betValue = Dominoes::Stakes::QUICK_START_BET;
        dialog->Label();
    }
    return dialog;
}

void SelectNumPlayerOfflineDialog::Label() {
    LabelRow(buttonWinscore, std::array{WinScore::Opt1, WinScore::Opt2, WinScore::Opt3});
    LabelRow(buttonNumplayers, std::array{NumPlayer::Opt1, NumPlayer::Opt2, NumPlayer::Opt3});
}

std::int32_t SelectNumPlayerOfflineDialog::Choose(const std::array<Engine2D::Button*, 3>& row,
                                                  Engine2D::Button& pressed, std::int32_t current) {
    // The whole row is greyed before the pressed button is painted, so an earlier choice does not
    // stay white.
    for (auto* button : row) {
        if (button != nullptr) {
            Paint(*button, NOT_CHOSEN);
        }
    }
    Paint(pressed, CHOSEN);
    const auto* label = LabelOf(pressed);
    const std::string text = label != nullptr ? label->text() : std::string();
    Engine2D::Log::Info("select " + text);
    std::int32_t chosen = current;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), chosen);
    // The whole label must be a number. "100" gives 100, but "100 pts" stops at the space and
    // keeps the current choice, as does an empty label or a number too large for 32 bits.
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) {
        Engine2D::Log::Warning("SelectNumPlayerOfflineDialog: the button label '" + text +
                               "' is not a number; the choice stays " + std::to_string(current));
        return current;
    }
    return chosen;
}

void SelectNumPlayerOfflineDialog::OnNumPlayerClicked(Engine2D::Button& button) {
    BUTTON_CLICK();
    numPlayer = Choose(buttonNumplayers, button, numPlayer);
}

void SelectNumPlayerOfflineDialog::OnWinScoreClicked(Engine2D::Button& button) {
    BUTTON_CLICK();
    winScore = Choose(buttonWinscore, button, winScore);
}

void SelectNumPlayerOfflineDialog::OnBetValueClicked(Engine2D::Button& /*button*/) {
    BUTTON_CLICK();
}

void SelectNumPlayerOfflineDialog::OnStartGame() {
    BUTTON_CLICK();
    // Once the dialog is closing, a further press cannot start a second game.
    if (IsHiding()) {
        return;
    }
    // With no callback set, the button just closes the dialog.
    if (onGameStartClicked) {
        onGameStartClicked(numPlayer, betValue, winScore);
    }
    Hide();
}

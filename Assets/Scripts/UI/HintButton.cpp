// The expert asked afresh for the human's seat: it is shown what that seat sees, nothing of the other hand.
#include "UI/HintButton.h"

#include "Engine/Controller/DominoController.h"
#include "Engine/Controller/GameController.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Ui/Image.h"
#include "Players/AI/Expert/ExpertChooser.h"
#include "Players/AI/Expert/SeatSight.h"
#include "Players/PlayerController.h"
#include "UI/ButtonLog.h"

#include <algorithm>

namespace Dominoes::UI {

namespace {
// Highlight slots: the tile to play in yellow, the end it goes to in green.
constexpr std::int32_t endSlot = 0;
constexpr std::int32_t tileSlot = 1;
} // namespace

void HintButton::OnHintClicked() {
    BUTTON_CLICK();
    if (CoolingDown()) {
        return;
    }
    if (const auto tiles = ExpertChoice()) {
        Show(*tiles);
        _readyAt = Now() + COOL_DOWN_SECONDS;
    }
}

bool HintButton::CoolingDown() const {
    return Now() < _readyAt;
}

double HintButton::Now() const {
    return GetGameObject()->Graph().GetTime().GameTime();
}

std::optional<AI::ChosenTiles> HintButton::ExpertChoice() const {
    auto* human = game != nullptr ? game->humanPlayer1() : nullptr;
    if (human == nullptr || !human->IsMyTurn() || game->endGame()) {
        return std::nullopt;
    }
    // A game opens with the highest double the human holds: the one tile the hand may lead.
    if (human->newGame()) {
        if (auto* highest = human->FindMaxDoubleEnd()) {
            return AI::ChosenTiles{highest, nullptr};
        }
    }
    const auto sight = AI::SightOf(*human);
    if (!sight) {
        return std::nullopt;
    }
    AI::ExpertChooser expert(0, AI::ExpertBudget::ForMode(sight->seen.mode));
    expert.NewHand();
    const auto way = expert.Choose(sight->seen, false);
    if (!way) {
        return std::nullopt;
    }
    const auto tiles = AI::TilesOfWay(*way, *human);
    return tiles.chosenDomino != nullptr ? std::optional(tiles) : std::nullopt;
}

void HintButton::Show(const AI::ChosenTiles& tiles) {
    Clear();
    _shown = tiles;
    _shownUntil = Now() + HINT_SECONDS;
    _shown.chosenDomino->Highlight(true, tileSlot);
    if (_shown.chosenPlace != nullptr) {
        _shown.chosenPlace->Highlight(true, endSlot);
    }
}

void HintButton::Clear() {
    for (auto* tile : {_shown.chosenDomino, _shown.chosenPlace}) {
        if (tile != nullptr) {
            tile->Highlight(false, endSlot);
        }
    }
    _shown = {};
}

void HintButton::Update() {
    auto* human = game != nullptr ? game->humanPlayer1() : nullptr;
    if (_shown.chosenDomino != nullptr) {
        // A tile played or a turn over takes the hint with it.
        if (Now() >= _shownUntil || human == nullptr || !human->IsMyTurn() ||
            std::find(human->dominoControllers().begin(), human->dominoControllers().end(),
                      _shown.chosenDomino) == human->dominoControllers().end()) {
            Clear();
        }
    }
    if (face != nullptr) {
        const auto left = std::max(0.0, _readyAt - Now());
        face->SetFillAmount(1.0F - static_cast<float>(left / COOL_DOWN_SECONDS));
    }
}

} // namespace Dominoes::UI

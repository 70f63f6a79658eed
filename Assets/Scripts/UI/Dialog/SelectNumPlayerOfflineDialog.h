// The quick start's setup: how many seats (2, 3 or 4) and the score that wins (50, 100 or 250), each
// row a choice of three buttons with the chosen one drawn white.
#pragma once

#include "Engine2D/Color.h"
#include "UI/Dialog.h"

#include <array>
#include <cstdint>
#include <functional>

namespace Engine2D {
class Button;
}

class SelectNumPlayerOfflineDialog : public Dialog {
public:
    enum class NumPlayer : std::int32_t {
        Opt1 = 2,
        Opt2 = 3,
        Opt3 = 4
    };
    enum class WinScore : std::int32_t {
        Opt1 = 50,
        Opt2 = 100,
        Opt3 = 250
    };
    using StartCallback =
        std::function<void(std::int32_t numPlayer, std::int32_t betValue, std::int32_t winScore)>;

    static constexpr Engine2D::Color CHOSEN{1.0F, 1.0F, 1.0F, 1.0F};
    static constexpr Engine2D::Color NOT_CHOSEN{0.55F, 0.55F, 0.55F, 1.0F};

    // Labels the buttons and draws the first of each row as chosen.
    static SelectNumPlayerOfflineDialog* Create();

    void OnNumPlayerClicked(Engine2D::Button& button);
    void OnWinScoreClicked(Engine2D::Button& button);
    // The stake is fixed; its button only clicks.
    void OnBetValueClicked(Engine2D::Button& button);
    void OnStartGame();
    void AdStartGameClickListenner(StartCallback callback) { onGameStartClicked = std::move(callback); }

    std::int32_t NumPlayerChoice() const { return numPlayer; }
    std::int32_t WinScoreChoice() const { return winScore; }

    std::array<Engine2D::Button*, 3> buttonNumplayers{};
    std::array<Engine2D::Button*, 3> buttonWinscore{};

private:
    void Label();
    // Draws the row grey, `pressed` white, logs the choice and returns the number on its label.
    static std::int32_t Choose(const std::array<Engine2D::Button*, 3>& row, Engine2D::Button& pressed,
                               std::int32_t current);

    std::int32_t numPlayer = static_cast<std::int32_t>(NumPlayer::Opt1);
    std::int32_t winScore = static_cast<std::int32_t>(WinScore::Opt1);
    std::int32_t betValue = 100;
    StartCallback onGameStartClicked;
};

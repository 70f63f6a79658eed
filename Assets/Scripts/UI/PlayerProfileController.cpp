// The seat panel's labels, avatar, notices and turn timer.
#include "UI/PlayerProfileController.h"

#include "Data/DataManager.h"
#include "Data/GameConfigs.h"
#include "Engine2D/Engine.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/Text.h"
#include "UI/Widgets/NotificationBox.h"

#include <string>

namespace Dominoes::UI {

namespace {

// Fills one seat's panel and runs its turn countdown. StartTimer arms the count, Update adds frame
// time to tickCount and draws it as a share of TIME_PER_TURN, and a full count reaches onEndTimer
// through RunOutOnce; StopTimer disarms it. Widget pointers are tested before use, so a panel with
// some parts unwired still keeps its timer state.
void Write(Engine2D::Text* label, std::int32_t value) {
    if (label != nullptr) {
        label->SetText(std::to_string(value));
    }
}

} // namespace

std::string PlayerProfileController::AvatarSprite(std::int32_t avatar) {
    // The remainder keeps the sign of its left side in C++, so a second step lifts negatives into
    // range: -1 gives -1, then 5, then 5, while 7 gives 1, then 7, then 1.
    const auto index = ((avatar % AVATAR_COUNT) + AVATAR_COUNT) % AVATAR_COUNT;
    return "Images/NewImage/Avatar/" + std::to_string(index);
}

void PlayerProfileController::Awake() {
    SetFill(0.0F);
}

// The scene wires the panel's parts after creating it, so they are looked at only from the first frame on.
void PlayerProfileController::Start() {
    // StartTimer may already have run while the bar and highlight were still unwired, so the
    // current timer state is drawn here instead of a plain reset.
    SetFill(startTimer ? tickCount / GameConfigs::TIME_PER_TURN : 0.0F);
    SetOnTurn(startTimer);
    if (coinContent != nullptr && Engine2D::Engine::HasCurrent() && DataManager::Instance()->isOnlineMode) {
        coinContent->SetActive(true);
    }
}

void PlayerProfileController::SetShown(bool shown) {
    if (auto* object = GetGameObject()) {
        object->SetActive(shown);
    }
}

void PlayerProfileController::SetScore(std::int32_t value) {
    Write(score, value);
}
void PlayerProfileController::SetTotalScore(std::int32_t value) {
    Write(totalscore, value);
}
void PlayerProfileController::UpdateTextCoin(std::int32_t value) {
    Write(textCoin, value);
}

void PlayerProfileController::SetPlayerName(const std::string& name) {
    if (playerName != nullptr) {
        playerName->SetText(name);
    }
}

void PlayerProfileController::SetAvatar(std::int32_t avatar) {
    if (playerAvatar != nullptr) {
        playerAvatar->SetSprite(AvatarSprite(avatar));
    }
}

void PlayerProfileController::ShowNotification(const std::string& key, float timeShow,
                                               const std::vector<std::string>& keyParams) {
    if (notiBox != nullptr) {
        notiBox->SetTextWithKey(key, keyParams).Show(timeShow);
    }
}

// Leaves pauseTimer as it is: a turn started during a pause stays at zero until ResumeTimer is
// called.
void PlayerProfileController::StartTimer() {
    tickCount = 0.0F;
    startTimer = true;
    SetFill(0.0F);
    start5s = 0.0F;
    _ranOut = false;
    SetOnTurn(true);
}

void PlayerProfileController::StopTimer() {
    tickCount = 0.0F;
    startTimer = false;
    SetFill(0.0F);
    start5s = 0.0F;
    SetOnTurn(false);
}

void PlayerProfileController::PauseTimer() {
    pauseTimer = true;
}
void PlayerProfileController::ResumeTimer() {
    pauseTimer = false;
}

// Restarts the quiet period from the current count, and the first call also arms the reminder. A
// touch at 12 s puts the next reminder at 17 s.
void PlayerProfileController::NoteTouch() {
    isStart5S = true;
    start5s = tickCount;
}

void PlayerProfileController::Update() {
    if (!startTimer || pauseTimer) {
        return;
    }
    tickCount += GetGameObject()->Graph().GetTime().DeltaTime();
    const float quiet = tickCount - start5s;
    // The window is half open: after a touch at 12 s the notice is requested on each frame from 17
    // s up to, but not including, 17.5 s. Without the upper bound it would be requested on every
    // later frame of the turn.
    if (isStart5S && quiet >= REMINDER_AFTER && quiet < REMINDER_AFTER + REMINDER_WINDOW) {
        ShowNotification("notify_user_turn", REMINDER_SECONDS, {});
    }
    SetFill(tickCount / GameConfigs::TIME_PER_TURN);
    if (tickCount >= GameConfigs::TIME_PER_TURN) {
        RunOutOnce();
    }
}

void PlayerProfileController::RunOutOnce() {
    if (_ranOut) {
        return;
    }
    // Set before the callback, because the callback may call StartTimer, which clears the flag for
    // the new turn. Setting it afterwards would mark that new turn as already run out, and its end
    // would never be raised.
    _ranOut = true;
    if (onEndTimer) {
        // The callback may end the turn, which restarts or stops this timer; keep it alive meanwhile.
        const auto callback = onEndTimer;
        callback();
    }
}

void PlayerProfileController::SetOnTurn(bool onTurn) {
    if (turnHighlight != nullptr) {
        turnHighlight->SetActive(onTurn);
    }
}

void PlayerProfileController::SetFill(float amount) {
    if (progressTimer != nullptr) {
        progressTimer->SetFillAmount(amount);
    }
}

} // namespace Dominoes::UI

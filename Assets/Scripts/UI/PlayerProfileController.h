// The panel of one seat: who sits there, score, total and chip labels, the notice bubble and the turn bar
// with its reminder.
#pragma once

#include "Engine2D/Component.h"
#include "Engine2D/Vector3.h"
#include "Players/ISeatDisplay.h"

#include <functional>
#include <string>
#include <vector>

class NotificationBox;

namespace Engine2D {
class GameObject;
class Image;
class Text;
} // namespace Engine2D

namespace Dominoes::UI {

class PlayerProfileController : public Engine2D::Component, public ISeatDisplay {
public:
    static constexpr float REMINDER_AFTER = 5.0F;
    static constexpr float REMINDER_WINDOW = 0.5F;
    static constexpr float REMINDER_SECONDS = 5.0F;
    // Pictures "Images/NewImage/Avatar/0" .. AVATAR_COUNT - 1; 0 is the human's.
    static constexpr std::int32_t AVATAR_COUNT = 6;
    static std::string AvatarSprite(std::int32_t avatar);

    void SetShown(bool shown) override;
    void SetScore(std::int32_t value) override;
    void SetTotalScore(std::int32_t value) override;
    void UpdateTextCoin(std::int32_t value) override;
    void ShowNotification(const std::string& key, float timeShow,
                          const std::vector<std::string>& keyParams) override;
    void StartTimer() override;
    void StopTimer() override;
    void PauseTimer() override;
    void ResumeTimer() override;
    void SetOnEndTimer(std::function<void()> callback) override { onEndTimer = std::move(callback); }
    void NoteTouch() override;
    void AnimateCoinFlyTo(Engine2D::Vector3 /*des*/) {}
    void SetPlayerName(const std::string& name);
    // Any index is taken modulo AVATAR_COUNT.
    void SetAvatar(std::int32_t avatar);
    // Whether the seat's turn runs: the highlight and the bar show only then.
    bool IsOnTurn() const { return startTimer; }

    Engine2D::Image* progressTimer = nullptr;
    Engine2D::GameObject* flyCoin = nullptr;
    Engine2D::Text* totalscore = nullptr;
    Engine2D::Text* score = nullptr;
    NotificationBox* notiBox = nullptr;
    Engine2D::Image* playerAvatar = nullptr;
    Engine2D::GameObject* coinContent = nullptr;
    Engine2D::Text* textCoin = nullptr;
    std::function<void()> onEndTimer;
    float tickCount = 0.0F;
    float start5s = 0.0F;
    bool isStart5S = false;
    bool startTimer = false;
    bool pauseTimer = false;
    Engine2D::Vector3 originFlyCoinPos{0.0F, 0.0F, 0.0F};
    Engine2D::Text* playerName = nullptr;
    // Shown while the seat's turn runs, so a glance tells whose turn it is; holds the bar.
    Engine2D::GameObject* turnHighlight = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetFill(float amount);
    void SetOnTurn(bool onTurn);
    void RunOutOnce();
    // A full bar raises onEndTimer once per turn, not on every frame after it.
    bool _ranOut = false;
};

} // namespace Dominoes::UI

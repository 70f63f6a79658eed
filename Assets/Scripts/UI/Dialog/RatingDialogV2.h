// The rating request: five stars, then the store page for five and a feedback mail for fewer, then
// thanks. Once rated the menu never asks again.
#pragma once

#include "UI/Dialog.h"

#include <array>
#include <cstdint>

class MultilingualText;

namespace Engine2D {
class GameObject;
class Image;
class InputField;
} // namespace Engine2D

class RatingDialogV2 : public Dialog {
public:
    static constexpr std::size_t STAR_COUNT = 5;
    // The lowest star index that sends the player to the store: five stars only.
    static constexpr std::int32_t STORE_STAR = 4;
    static constexpr const char* STAR_LIT = "Images/NewImage/Button/star";
    static constexpr const char* STAR_UNLIT = "Images/NewImage/Button/star_rate2";
    static constexpr const char* MAIL_SUBJECT = "Domino User Message";

    static RatingDialogV2* Create();

    MultilingualText* titlelayer = nullptr;
    MultilingualText* rateButtonText = nullptr;
    MultilingualText* sendButtonText = nullptr;
    MultilingualText* doneButtonText = nullptr;
    MultilingualText* rateQuestionText = nullptr;
    MultilingualText* rateDescriptionText = nullptr;
    MultilingualText* thankDescriptionText = nullptr;
    Engine2D::GameObject* rateContent = nullptr;
    Engine2D::GameObject* feedbackContent = nullptr;
    Engine2D::GameObject* doneContent = nullptr;
    Engine2D::InputField* inputText = nullptr;
    Engine2D::GameObject* rateButton = nullptr;
    Engine2D::GameObject* sendButton = nullptr;
    Engine2D::GameObject* doneButton = nullptr;
    std::array<Engine2D::Image*, STAR_COUNT> rateStarButton{};
    // 0..4 for the star chosen, -1 for none.
    std::int32_t rateStar = -1;

    void OnClickRateStar(std::int32_t index);
    void OnRateButtonPressed();
    void OnSendButtonPressed();
    void OnDoneButtonPressed();

protected:
    void Start() override;

private:
    void PaintStars();
    void SetLabels();
    void ShowThanks();
    static void SetShown(Engine2D::GameObject* object, bool shown);
};

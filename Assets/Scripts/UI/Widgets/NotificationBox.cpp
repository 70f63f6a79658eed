// Fade-in, hold and fade-out of a notice bubble.
#include "UI/Widgets/NotificationBox.h"

#include "Engine2D/SceneGraph.h"
#include "Engine2D/TweenEngineHook.h"
#include "Engine2D/TweenManager.h"
#include "Engine2D/Ui/Fade.h"
#include "Engine2D/Ui/RectTransform.h"

// Drives a bubble's alpha through one tween sequence and refits its background to the label on
// every frame. Bind wires the parts, Start makes the bubble invisible, and Show builds the
// sequence, whose completion callback drops it and, if destroyOnHide is set, destroys the object.
void NotificationBox::Bind(MultilingualText* contentLabel, Engine2D::Image* backgroundImage,
                           Engine2D::CanvasGroup* group) {
    content = contentLabel;
    background = backgroundImage;
    canvasGroup = group;
    // The bubble has nothing to press: visible or not, it must not take touches meant for the table.
    if (canvasGroup != nullptr) {
        canvasGroup->SetBlocksRaycasts(false);
    }
}

NotificationBox& NotificationBox::SetTextWithKey(const std::string& key,
                                                 const std::vector<std::string>& keyParams) {
    if (content != nullptr) {
        content->setKey(key, keyParams);
    }
    return *this;
}

void NotificationBox::Start() {
    if (canvasGroup != nullptr) {
        canvasGroup->SetAlpha(0.0F);
    }
}

void NotificationBox::Update() {
    // Done every frame, so the background follows a label whose rect changes after a new text.
    FitBackground();
}

void NotificationBox::FitBackground() {
    if (content == nullptr || background == nullptr) {
        return;
    }
    // A label of 200 by 40 gets a background of 300 by 70.
    const Engine2D::Vector2 size = Engine2D::RectTransform::Of(*content->GetGameObject()).rect().Size();
    background->rectTransform().SetSizeWithCurrentAnchors(
        {size.x + BACKGROUND_EXTRA_WIDTH, size.y + BACKGROUND_EXTRA_HEIGHT});
}

void NotificationBox::Show(float timeshow) {
    if (canvasGroup == nullptr) {
        return;
    }
    // Left running, the old sequence would drive the same alpha against the new one.
    if (_sequence) {
        _sequence->Kill();
    }
    Engine2D::TweenEngineHook::EnsureSharedAttached();
    auto fadeIn = Engine2D::Fade::To(*canvasGroup, 1.0F, timeIn);
    fadeIn->SetEase(Engine2D::Ease::InQuad);
    auto fadeOut = Engine2D::Fade::To(*canvasGroup, 0.0F, timeOut);
    fadeOut->SetEase(Engine2D::Ease::OutQuad);
    _sequence = Engine2D::TweenManager::Shared().CreateSequence();
    // With the default fade times and a hold of 1 second the whole run takes 0.2 + 1 + 0.2 = 1.4
    // seconds.
    _sequence->Append(fadeIn).AppendInterval(timeshow).Append(fadeOut);
    // The completion callback holds a bare this, so the sequence is tied to the object's life
    // token as well as being killed in OnDestroy.
    _sequence->SetLink(std::weak_ptr<const void>(GetGameObject()->LifeToken()));
    _sequence->OnComplete([this] { OnFadedOut(); });
}

void NotificationBox::OnFadedOut() {
    // Dropped before the early return, so the next Show finds no finished sequence to kill.
    _sequence.reset();
    if (!destroyOnHide) {
        return;
    }
    // Called only for a box that destroys itself, and before the destruction, so the box is still
    // whole during the call.
    if (onHideDelegate) {
        onHideDelegate();
    }
    GetGameObject()->Graph().Destroy(GetGameObject());
}

void NotificationBox::OnDestroy() {
    if (_sequence) {
        _sequence->Kill();
    }
}

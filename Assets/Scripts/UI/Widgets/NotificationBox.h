// The fading notice bubble of the table's seats: a translated label on a background that fits it,
// faded in, held and faded out as a whole through its canvas group.
#pragma once

#include "Engine2D/Component.h"
#include "Engine2D/Sequence.h"
#include "Engine2D/Ui/CanvasGroup.h"
#include "Engine2D/Ui/Image.h"
#include "UI/MultilingualText.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class NotificationBox : public Engine2D::Component {
public:
    static constexpr float BACKGROUND_EXTRA_WIDTH = 100.0F;
    static constexpr float BACKGROUND_EXTRA_HEIGHT = 30.0F;

    // The references a template wires; any may be null.
    void Bind(MultilingualText* content, Engine2D::Image* background, Engine2D::CanvasGroup* canvasGroup);

    // Shows the translation of `key` with its placeholders filled; returns the box for chaining.
    NotificationBox& SetTextWithKey(const std::string& key, const std::vector<std::string>& keyParams = {});
    // Fades in over timeIn (quadratic in), holds `timeshow` seconds, fades out over timeOut (quadratic
    // out). A new call replaces a showing one from its current alpha. Without a group nothing happens.
    void Show(float timeshow);

    std::function<void()> onHideDelegate;
    MultilingualText* content = nullptr;
    Engine2D::Image* background = nullptr;
    Engine2D::CanvasGroup* canvasGroup = nullptr;
    bool destroyOnHide = false;
    float timeIn = 0.2F;
    float timeShow = 1.0F;
    float timeOut = 0.2F;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FitBackground();
    void OnFadedOut();

    std::shared_ptr<Engine2D::Sequence> _sequence;
};

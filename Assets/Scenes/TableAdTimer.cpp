// The ad timer's strip: a dim track and a gold fill along the bottom edge of the top bar.
#include "Scenes/TableAdTimer.h"

#include "Engine/Controller/GameController.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Log.h"
#include "Engine2D/Ui/Image.h"
#include "Scenes/CanvasParts.h"
#include "UI/Dialog/ThankYouDialog.h"
#include "UI/TimeBar.h"

namespace Dominoes::Scenes::TableAdTimer {

namespace {

constexpr Engine2D::Color Track{0.0F, 0.0F, 0.0F, 0.55F};
// Along the bottom edge of the 90-unit top bar, across the whole width.
constexpr Engine2D::Vector2 stripPosition{0.0F, -92.0F};
constexpr Engine2D::Vector2 stripSize{540.0F, 6.0F};

// The thank-you gift on the table's canvas; the count starts again when it hides. Without a dialog to
// show the timer must not stop for good, so it counts again at once.
void OpenThankYou(GameController& game, std::function<void()> closed) {
    auto* dialog = game.canvas() != nullptr ? ThankYouDialog::Create(&game) : nullptr;
    if (dialog == nullptr) {
        Engine2D::Log::Warning("The ad timer could not open the thank-you gift; it counts again");
        closed();
        return;
    }
    dialog->SetCallback(std::move(closed));
    dialog->Show(*game.canvas(), 0);
}

} // namespace

UI::TimeBar& Build(Engine2D::SceneGraph& scene, Engine2D::GameObject& canvas, GameController& game) {
    auto* strip = CanvasParts::AddElement(scene, "TimeBar", canvas, stripPosition, stripSize, {0.5F, 1.0F});
    auto* track = strip->AddComponent<Engine2D::Image>();
    track->SetColor(Track);
    track->SetRaycastTarget(false);
    auto* fill =
        CanvasParts::AddElement(scene, "Fill", *strip, {}, stripSize)->AddComponent<Engine2D::Image>();
    fill->SetColor(CanvasParts::Gold);
    fill->SetType(Engine2D::Image::Type::Filled);
    fill->SetFillMethod(Engine2D::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.0F);
    fill->SetRaycastTarget(false);

    auto* bar = strip->AddComponent<UI::TimeBar>();
    bar->game = &game;
    bar->timeBar = fill;
    bar->openThankYou = OpenThankYou;
    return *bar;
}

} // namespace Dominoes::Scenes::TableAdTimer

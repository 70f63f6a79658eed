// Builds a seat panel and wires its parts into the seat display.
#include "Scenes/SeatPanel.h"

#include "Engine2D/GameObject.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Ui/CanvasGroup.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Engine2D/Ui/Text.h"
#include "Scenes/CanvasParts.h"
#include "UI/MultilingualText.h"
#include "UI/PlayerProfileController.h"
#include "UI/Widgets/NotificationBox.h"

namespace Dominoes::Scenes {

using namespace Engine2D;
using CanvasParts::AddElement;
using CanvasParts::AddText;
using CanvasParts::Cream;
using CanvasParts::Gold;

namespace {

// Builds one player's panel and stores each part that changes during play in the
// PlayerProfileController on the panel's root. Build adds the turn highlight, avatar, name, coins,
// two scores and notice in turn, each through a helper that fills the matching fields of the
// profile. Parts that show only at times start hidden: the highlight and coins are inactive, and
// the notice is fully transparent. Offsets are derived from SeatPanel::SIZE and count from the
// panel's centre, so resizing the panel moves the edge-bound parts with it.
constexpr Color Muted{0.78F, 0.86F, 0.80F, 1.0F};
constexpr Color Track{0.0F, 0.0F, 0.0F, 0.55F};
constexpr const char* barSprite = "Images/NewImage/Frame/bar";
constexpr float left = -SeatPanel::SIZE.x / 2.0F;
constexpr float avatarSize = 48.0F;
// The avatar starts 8 inside the left edge and ends at 56, so text at 64 keeps 8 clear of it.
constexpr float textLeft = left + avatarSize + 16.0F;
// Leaves 12 free at each end of the panel.
constexpr Vector2 barSize{SeatPanel::SIZE.x - 24.0F, 7.0F};
// The bar's centre is 6 above the bottom edge; at 7 high, its lower side stays 2.5 inside the
// panel.
constexpr float barY = -SeatPanel::SIZE.y / 2.0F + 6.0F;

Text* AddLeftText(SceneGraph& scene, GameObject& panel, const char* name, float y, Vector2 size,
                  std::int32_t font, Color color) {
    // Elements are placed by their centre, so half the width is added to make the left edges line
    // up: the name, 170 wide, is centred at textLeft + 85 and begins at textLeft.
    auto* text = AddText(scene, panel, name, {textLeft + size.x / 2.0F, y}, size, font, color);
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->SetWrap(false);
    return text;
}

// A caption over its number, right of the name.
Text* AddPoints(SceneGraph& scene, GameObject& panel, const char* key, const char* name, float x, Color ink) {
    // The key serves twice, as the caption's object name and as its translation key.
    auto* caption = AddText(scene, panel, key, {x, 13.0F}, {70.0F, 20.0F}, 16, Muted);
    caption->GetGameObject()->AddComponent<MultilingualText>()->setKey(key);
    auto* value = AddText(scene, panel, name, {x, -8.0F}, {70.0F, 28.0F}, 26, ink);
    value->SetText("0");
    return value;
}

void AddTurnHighlight(SceneGraph& scene, GameObject& panel, UI::PlayerProfileController& profile) {
    GameObject* highlight = AddElement(scene, "TurnHighlight", panel, {}, SeatPanel::SIZE);
    highlight->AddComponent<Image>("Images/NewImage/Frame/seat_turn")->SetRaycastTarget(false);
    // Track and timer are children of the highlight, so switching that one object shows or hides
    // the whole turn display.
    AddElement(scene, "TimerTrack", *highlight, {0.0F, barY}, barSize)
        ->AddComponent<Image>(barSprite)
        ->SetColor(Track);
    auto* bar = AddElement(scene, "Timer", *highlight, {0.0F, barY}, barSize)->AddComponent<Image>(barSprite);
    bar->SetColor(Gold);
    // A filled image is cut by its fill amount, so the countdown can shorten the bar without
    // resizing it.
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetRaycastTarget(false);
    profile.progressTimer = bar;
    profile.turnHighlight = highlight;
    highlight->SetActive(false);
}

// Chips are shown only in online play; the panel turns them on then.
void AddCoinContent(SceneGraph& scene, GameObject& panel, UI::PlayerProfileController& profile) {
    // Centred 60 right of textLeft and 120 wide, so the row begins right under the name. Inside it
    // the chip covers 1 to 19 and the amount starts at 22.
    GameObject* coins = AddElement(scene, "CoinContent", panel, {textLeft + 60.0F, -13.0F}, {120.0F, 20.0F});
    AddElement(scene, "Chip", *coins, {-50.0F, 0.0F}, {18.0F, 18.0F})
        ->AddComponent<Image>("Images/NewImage/Button/chip");
    profile.textCoin = AddText(scene, *coins, "TextCoin", {10.0F, 0.0F}, {96.0F, 20.0F}, 17, Gold);
    profile.textCoin->SetAlignment(TextAnchor::MiddleLeft);
    profile.coinContent = coins;
    coins->SetActive(false);
}

// Builds the notice under whichever parent it is given, with the position counted from that
// parent's anchor point.
void AddNotice(SceneGraph& scene, GameObject& parent, Vector2 at, Vector2 anchor,
               UI::PlayerProfileController& profile) {
    GameObject* notice = AddElement(scene, "Notification", parent, at, SeatPanel::NOTICE_SIZE, anchor);
    auto* group = notice->AddComponent<CanvasGroup>();
    auto* background = AddElement(scene, "Background", *notice, {}, SeatPanel::NOTICE_SIZE)
                           ->AddComponent<Image>("Images/NewImage/Frame/panel");
    auto* content = AddText(scene, *notice, "Content", {}, {400.0F, 60.0F}, 24, Cream);
    content->SetFitToContent(true, SeatPanel::NOTICE_MAX_WIDTH);
    auto* box = notice->AddComponent<::NotificationBox>();
    // Bound before the profile receives the box, so a caller that reaches it through the profile
    // finds it ready to show a text.
    box->Bind(content->GetGameObject()->AddComponent<MultilingualText>(), background, group);
    // The group's alpha covers background and text together, so the notice is invisible until it
    // is shown, yet its object stays active.
    group->SetAlpha(0.0F);
    profile.notiBox = box;
}

} // namespace

// Returns the profile by reference; the panel's object owns it, so the reference is good only
// while that panel exists.
UI::PlayerProfileController& SeatPanel::Build(SceneGraph& scene, GameObject& canvas,
                                              const Placement& placement) {
    GameObject* panel = AddElement(scene, placement.name, canvas, placement.position, SIZE, placement.anchor);
    panel->AddComponent<Image>("Images/NewImage/Frame/seat")->SetRaycastTarget(false);
    auto& profile = *panel->AddComponent<UI::PlayerProfileController>();
    AddTurnHighlight(scene, *panel, profile);
    profile.playerAvatar =
        AddElement(scene, "Avatar", *panel, {left + 8.0F + avatarSize / 2.0F, 1.0F}, {avatarSize, avatarSize})
            ->AddComponent<Image>(UI::PlayerProfileController::AvatarSprite(0));
    profile.playerAvatar->SetRaycastTarget(false);
    profile.playerName = AddLeftText(scene, *panel, "Name", 9.0F, {170.0F, 26.0F}, 22, Cream);
    AddCoinContent(scene, *panel, profile);
    // Both columns are set from the right edge, 110 and 42 in, so the total is the outer one.
    profile.score = AddPoints(scene, *panel, "seat_round_score", "Score", SIZE.x / 2.0F - 110.0F, Cream);
    profile.totalscore = AddPoints(scene, *panel, "seat_total_score", "Total", SIZE.x / 2.0F - 42.0F, Gold);
    // With an anchor given, the notice hangs on the canvas and its offset counts from that canvas
    // point, independent of the panel. Without one it is a child of the panel, counts from its
    // centre, and moves or hides along with it.
    if (placement.noticeAnchor) {
        AddNotice(scene, canvas, placement.notice, *placement.noticeAnchor, profile);
    } else {
        AddNotice(scene, *panel, placement.notice, {0.5F, 0.5F}, profile);
    }
    return profile;
}

} // namespace Dominoes::Scenes

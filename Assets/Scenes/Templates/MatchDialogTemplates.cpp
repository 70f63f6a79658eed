// The table dialogs' templates, built from the dialog kit: panel, title, a two-seat score table, chip
// pictures and the replay offer's time bar.
#include "Scenes/Templates/MatchDialogTemplates.h"

#include "Engine2D/Templates.h"
#include "Engine2D/Ui/Image.h"
#include "Scenes/Templates/DialogKit.h"
#include "UI/Dialog/EndRoundDialog.h"
#include "UI/Dialog/PauseDialogV2.h"
#include "UI/Dialog/ReRoundDialog.h"
#include "UI/Dialog/ResultDialog.h"

#include <array>
#include <string>

namespace Dominoes::Scenes {

using Engine2D::GameObject;
using Engine2D::Vector2;

namespace {

// Builds the four dialogs of the table and registers a builder for each. A builder makes the root,
// backdrop and panel, places texts and buttons from the dialog kit, and stores in the dialog the
// parts it will change later; buttons call the dialog's methods through DialogKit::Handler. The
// end-of-hand and result dialogs share one score table, which BuildScoreTable creates and
// TakeScoreTable hands over. Number, Picture, Named and ButtonText are small helpers local to
// these templates, and Add puts the dialog folder before each name.
constexpr const char* MATCH_CHIP_PICTURE = "Images/NewImage/Button/chip";
constexpr const char* BAR_PICTURE = "Images/NewImage/Frame/bar";
constexpr std::int32_t NUMBER_FONT = 36;
// The lost stake uses the same chip picture as the won one, greyed by this tint.
constexpr Engine2D::Color LOSS_TINT{0.55F, 0.55F, 0.55F, 1.0F};
constexpr Engine2D::Color BAR_BACK{0.16F, 0.09F, 0.03F, 0.35F};
constexpr Engine2D::Color BAR_FILL{0.18F, 0.62F, 0.36F, 1.0F};
// The score table: a column of row names and one column per seat.
constexpr float NAME_COLUMN = -130.0F;
// Index 0 is the player's column and index 1 the bot's, as BuildScoreTable places their names.
// With cells 120 wide they cover x from -30 to 90 and from 90 to 210: they touch without
// overlapping, and the name column ends at -55.
constexpr std::array<float, 2> SEAT_COLUMNS{30.0F, 150.0F};
constexpr Vector2 CELL{120.0F, 50.0F};
constexpr Vector2 NAME_CELL{150.0F, 50.0F};
constexpr float MATCH_ROW_GAP = 58.0F;
// The deal number: small print between the totals and the way on.
constexpr std::int32_t DEAL_FONT = 20;
// Fits under a score table whose top is 90: the totals are centred at -26 and end at -51, while
// this line reaches from -83 down to -117, clear of the continue button at -180.
constexpr Vector2 DEAL_AT{0.0F, -100.0F};
constexpr Vector2 DEAL_CELL{400.0F, 34.0F};

// Makes an untranslated number reading "0" until the dialog writes its own. Every such object is
// named "Number", so keep the returned reference; the name does not tell one from another.
Engine2D::Text& Number(GameObject& parent, Vector2 position, Vector2 size = CELL,
                       std::int32_t font = NUMBER_FONT) {
    GameObject& cell = DialogKit::Element(parent, "Number", position, size);
    auto* text = cell.AddComponent<Engine2D::Text>();
    text->SetFontSize(font);
    text->SetColor(DialogKit::TITLE_INK);
    // Numbers are also laid on top of buttons, where a text that took touches would swallow the
    // press.
    text->SetRaycastTarget(false);
    text->SetText("0");
    return *text;
}

// The fields a score table fills, under the names both dialogs give them.
struct ScoreTable {
    // Holds plain pointers to parts that live under the panel. The two lists receive one row name
    // each, and the arrays are indexed by seat.
    MultilingualText* you = nullptr;
    MultilingualText* bot = nullptr;
    std::vector<MultilingualText*> roundText;
    std::vector<MultilingualText*> totalText;
    std::array<Engine2D::Text*, 2> round{};
    std::array<Engine2D::Text*, 2> total{};
};

// Seat names on top, then the hand's points and the game's totals, the first row at `top`.
ScoreTable BuildScoreTable(GameObject& panel, float top) {
    ScoreTable table;
    table.you = &DialogKit::Label(panel, "", {SEAT_COLUMNS[0], top}, CELL, DialogKit::BODY_FONT);
    table.bot = &DialogKit::Label(panel, "", {SEAT_COLUMNS[1], top}, CELL, DialogKit::BODY_FONT);
    // Rows go down by a fixed step: with `top` at 90 the hand's points are at y = 32 and the
    // totals at y = -26. Cells are 50 high, which leaves 8 between rows.
    const float roundY = top - MATCH_ROW_GAP;
    const float totalY = roundY - MATCH_ROW_GAP;
    table.roundText.push_back(&DialogKit::Label(panel, "", {NAME_COLUMN, roundY}, NAME_CELL));
    table.totalText.push_back(&DialogKit::Label(panel, "", {NAME_COLUMN, totalY}, NAME_CELL));
    // The same index picks the column and the array slot, so round[0] and total[0] stand under
    // `you`, and round[1] and total[1] under `bot`.
    for (std::size_t seat = 0; seat < SEAT_COLUMNS.size(); ++seat) {
        table.round[seat] = &Number(panel, {SEAT_COLUMNS[seat], roundY});
        table.total[seat] = &Number(panel, {SEAT_COLUMNS[seat], totalY});
    }
    return table;
}

// Works for any dialog class that has these six fields with matching types; renaming one in a
// dialog stops this from compiling. The table is taken by value, so its lists can be moved out,
// while the pointers and arrays are simply copied.
template <class D>
void TakeScoreTable(D& dialog, ScoreTable table) {
    dialog.you = table.you;
    dialog.bot = table.bot;
    dialog.roundText = std::move(table.roundText);
    dialog.totalText = std::move(table.totalText);
    dialog.round = table.round;
    dialog.total = table.total;
}

Engine2D::Image& Picture(GameObject& parent, const char* name, const char* picture, Vector2 position,
                         Vector2 size) {
    auto* image = DialogKit::Element(parent, name, position, size).AddComponent<Engine2D::Image>(picture);
    image->SetPreserveAspect(true);
    // Chips are laid over buttons, so the picture must let the press through to the button below.
    image->SetRaycastTarget(false);
    return *image;
}

// Buttons are found by these names in the window and in tests.
Engine2D::Button& Named(Engine2D::Button& button, const char* name) {
    button.GetGameObject()->SetName(name);
    // Returned so that a call creating a button can be wrapped in Named and still yield the
    // button.
    return button;
}

// The text a labelled button shows, for a dialog that fills it itself.
MultilingualText* ButtonText(Engine2D::Button& button) {
    // Relies on the label being the button's first child. Chips and numbers that the builders add
    // to a button come after it and do not disturb this, but putting anything before the label
    // would make the lookup return the wrong component or none.
    return button.GetGameObject()
        ->GetTransform()
        .GetChild(0)
        ->GetGameObject()
        ->GetComponent<MultilingualText>();
}

// The panel has a single button and no close button, so Continue is the one way on that this
// template offers.
GameObject* BuildEndRound(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<EndRoundDialog>(scene, "EndRoundDialog");
    DialogKit::Backdrop(dialog);
    GameObject& panel = DialogKit::Panel(dialog, {480.0F, 520.0F});
    dialog.textTitle = &DialogKit::Title(panel, "");
    dialog.description = &DialogKit::Label(panel, "", {0.0F, 150.0F}, {400.0F, 60.0F}, 24);
    // The table's names, points and totals go at y = 90, 32 and -26, between the description at
    // 150 and the deal number at -100.
    TakeScoreTable(dialog, BuildScoreTable(panel, 90.0F));
    dialog.dealText = &DialogKit::Label(panel, "", DEAL_AT, DEAL_CELL, DEAL_FONT);
    auto& proceed =
        Named(DialogKit::ActionButton(panel, "", {0.0F, -180.0F},
                                      DialogKit::Handler(dialog, &EndRoundDialog::OnContinueClicked)),
              "ContinueButton");
    dialog.textContinue = ButtonText(proceed);
    return dialog.GetGameObject();
}

// Two ways to replay, chips or a video, stand above a bar for the time left. Like the end-of-hand
// dialog it gets no close button.
GameObject* BuildReRound(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<ReRoundDialog>(scene, "ReRoundDialog");
    DialogKit::Backdrop(dialog);
    GameObject& panel = DialogKit::Panel(dialog, {460.0F, 440.0F});
    dialog.textTitle = &DialogKit::Title(panel, "");
    dialog.textQuestion = &DialogKit::Label(panel, "", {0.0F, 90.0F}, {380.0F, 70.0F});
    // The chip option: the price beside a chip, pressed as one button.
    auto& chip = Named(DialogKit::ActionButton(panel, "", {0.0F, 10.0F},
                                               DialogKit::Handler(dialog, &ReRoundDialog::OnChipClicked)),
                       "ChipButton");
    GameObject& chipLayer = *chip.GetGameObject();
    // Chip and price share the button's face: the chip covers x from -82 to -38 and the price box
    // starts at -35.
    Picture(chipLayer, "Chip", MATCH_CHIP_PICTURE, {-60.0F, 0.0F}, {44.0F, 44.0F});
    dialog.chipBetValue = &Number(chipLayer, {20.0F, 0.0F}, {110.0F, 50.0F}, DialogKit::BUTTON_FONT);
    // Number colours its text for the panel; on a button it has to take the button's ink instead.
    dialog.chipBetValue->SetColor(DialogKit::BUTTON_INK);
    // The layer is the button itself, so hiding it removes the chip, the price and the press
    // together.
    dialog.chipLayer = &chipLayer;
    // No pointer is kept in the dialog, because its label is fixed here and its press goes
    // straight to the handler; it can still be found by name.
    Named(DialogKit::ActionButton(panel, "dialog_reround_watch", {0.0F, -75.0F},
                                  DialogKit::Handler(dialog, &ReRoundDialog::OnWatchAdsClicked),
                                  DialogKit::ButtonStyle::Secondary),
          "WatchButton");
    GameObject& bar = DialogKit::Element(panel, "TimeBarBack", {0.0F, -160.0F}, {360.0F, 22.0F});
    bar.AddComponent<Engine2D::Image>()->SetColor(BAR_BACK);
    // Created without a size of its own: Stretch makes it follow the 360 by 22 back, so resizing
    // the back resizes the bar as well.
    GameObject& fill = DialogKit::Element(bar, "TimeBar", {}, {});
    DialogKit::Stretch(fill);
    dialog.timeBar = fill.AddComponent<Engine2D::Image>(BAR_PICTURE);
    dialog.timeBar->SetColor(BAR_FILL);
    // A filled image draws just a share of its width, so time can run down without touching the
    // rectangle; at one half, 180 of the 360 units would show. The dialog holds this image and not
    // the back, which stays full behind it.
    dialog.timeBar->SetType(Engine2D::Image::Type::Filled);
    dialog.timeBar->SetFillMethod(Engine2D::Image::FillMethod::Horizontal);
    dialog.timeBar->SetFillOrigin(0);
    return dialog.GetGameObject();
}

// The win group: collect the stake, or twice it after a video.
void BuildWinButtons(ResultDialog& dialog, GameObject& panel) {
    // Children are placed relative to the group, so the buttons end up at x = -110 and 110, y =
    // -195 in the panel. The lose group has the same place and size, and both leave the template
    // switched on: the choice between them rests with the dialog, through `winButton` and
    // `loseButton`.
    GameObject& group = DialogKit::Element(panel, "WinButton", {0.0F, -195.0F}, {440.0F, 80.0F});
    auto& collect =
        Named(DialogKit::ActionButton(group, "", {-110.0F, 0.0F},
                                      DialogKit::Handler(dialog, &ResultDialog::OnBetValueClicked)),
              "CollectButton");
    dialog.rewaredText =
        &Number(*collect.GetGameObject(), {20.0F, 0.0F}, {110.0F, 50.0F}, DialogKit::BUTTON_FONT);
    // The chip covers x from -75 to -35 and the number's box starts at -35, so a larger chip would
    // run into the digits.
    Picture(*collect.GetGameObject(), "Chip", MATCH_CHIP_PICTURE, {-55.0F, 0.0F}, {40.0F, 40.0F});
    auto& watch = Named(DialogKit::ActionButton(group, "", {110.0F, 0.0F},
                                                DialogKit::Handler(dialog, &ResultDialog::OnWatchAdsClicked),
                                                DialogKit::ButtonStyle::Secondary),
                        "WatchAdsButton");
    dialog.rewaredTextWatchAds =
        &Number(*watch.GetGameObject(), {20.0F, 0.0F}, {110.0F, 50.0F}, DialogKit::BUTTON_FONT);
    Picture(*watch.GetGameObject(), "Chip", MATCH_CHIP_PICTURE, {-55.0F, 0.0F}, {40.0F, 40.0F});
    // Belongs to the group and not to the button: it stands 55 above the video button and is
    // hidden with the group, but not when `watchAdsButton` alone is switched off.
    DialogKit::Label(group, "dialog_endmatch_watch", {110.0F, 55.0F}, {200.0F, 30.0F}, 20);
    for (auto* text : {dialog.rewaredText, dialog.rewaredTextWatchAds}) {
        text->SetColor(DialogKit::BUTTON_INK);
    }
    dialog.winButton = &group;
    // Kept apart from the group so that the video offer can be withdrawn while Collect stays.
    dialog.watchAdsButton = watch.GetGameObject();
}

// The loss group: a new game, or the menu.
void BuildLoseButtons(ResultDialog& dialog, GameObject& panel) {
    GameObject& group = DialogKit::Element(panel, "LoseButton", {0.0F, -195.0F}, {440.0F, 80.0F});
    auto& again = Named(DialogKit::ActionButton(group, "", {-110.0F, 0.0F},
                                                DialogKit::Handler(dialog, &ResultDialog::OnNewClicked)),
                        "NewButton");
    auto& menu = Named(DialogKit::ActionButton(group, "", {110.0F, 0.0F},
                                               DialogKit::Handler(dialog, &ResultDialog::OnMenuClicked),
                                               DialogKit::ButtonStyle::Secondary),
                       "MenuButton");
    dialog.newText = ButtonText(again);
    dialog.menuText = ButtonText(menu);
    // Kept beside `loseButton`, the whole group, so that New can be switched on its own and Menu
    // left as it is.
    dialog.newButton = again.GetGameObject();
    dialog.loseButton = &group;
}

GameObject* BuildResult(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<ResultDialog>(scene, "ResultDialog");
    DialogKit::Backdrop(dialog);
    GameObject& panel = DialogKit::Panel(dialog, {480.0F, 580.0F});
    DialogKit::CloseButton(dialog, panel);
    dialog.title = &DialogKit::Title(panel, "");
    // Two chips lie on the same spot, one in full colour and one dimmed, so the dialog shows a win
    // or a loss by switching objects and need not recolour a picture.
    dialog.chipWin =
        Picture(panel, "ChipWin", MATCH_CHIP_PICTURE, {-40.0F, 160.0F}, {70.0F, 70.0F}).GetGameObject();
    auto& lose = Picture(panel, "ChipLose", MATCH_CHIP_PICTURE, {-40.0F, 160.0F}, {70.0F, 70.0F});
    lose.SetColor(LOSS_TINT);
    dialog.chipLose = lose.GetGameObject();
    dialog.betValue = &Number(panel, {50.0F, 160.0F}, {120.0F, 60.0F});
    // Uses the same top as the end-of-hand dialog, 90, so the rows end at -51 and leave room for
    // the win or lose group at -195.
    TakeScoreTable(dialog, BuildScoreTable(panel, 90.0F));
    BuildWinButtons(dialog, panel);
    BuildLoseButtons(dialog, panel);
    return dialog.GetGameObject();
}

// Makes a picture button for a setting and returns its image, which the dialog keeps so that it
// can change the picture with the state. Both switches start from the same SOUND_ON picture. The
// Picture helper does not fit here: it turns touches off, and this image is the surface that is
// pressed.
Engine2D::Image& Switch(PauseDialogV2& dialog, GameObject& panel, const char* name, Vector2 position,
                        void (PauseDialogV2::*handler)()) {
    GameObject& object = DialogKit::Element(panel, name, position, {84.0F, 84.0F});
    auto* picture = object.AddComponent<Engine2D::Image>(PauseDialogV2::SOUND_ON);
    picture->SetPreserveAspect(true);
    auto* button = object.AddComponent<Engine2D::Button>();
    button->SetTargetGraphic(picture);
    button->AddOnClick(DialogKit::Handler(dialog, handler));
    return *picture;
}

// The four text buttons go down in steps of 85, from y = 50 to -205, under the two switches.
// Resume and Menu have their texts stored for the dialog to fill, while Remake and Shop get fixed
// keys and no field.
GameObject* BuildPause(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<PauseDialogV2>(scene, "PauseDialogV2");
    DialogKit::Backdrop(dialog);
    GameObject& panel = DialogKit::Panel(dialog, {440.0F, 560.0F});
    dialog.textTitle = &DialogKit::Title(panel, "");
    dialog.imgSound = &Switch(dialog, panel, "SoundButton", {-60.0F, 150.0F}, &PauseDialogV2::OnSoundClicked);
    dialog.imgMusic = &Switch(dialog, panel, "MusicButton", {60.0F, 150.0F}, &PauseDialogV2::OnMusicClicked);
    auto& resume = Named(DialogKit::ActionButton(panel, "", {0.0F, 50.0F},
                                                 DialogKit::Handler(dialog, &PauseDialogV2::OnResumeClicked)),
                         "ResumeButton");
    dialog.textResume = ButtonText(resume);
    Named(DialogKit::ActionButton(panel, "dialog_pause_button_remake_key", {0.0F, -35.0F},
                                  DialogKit::Handler(dialog, &PauseDialogV2::OnRemakeClicked),
                                  DialogKit::ButtonStyle::Secondary),
          "RemakeButton");
    Named(DialogKit::ActionButton(panel, "dialog_pause_button_shop_key", {0.0F, -120.0F},
                                  DialogKit::Handler(dialog, &PauseDialogV2::OnShopClicked),
                                  DialogKit::ButtonStyle::Secondary),
          "ShopButton");
    auto& menu = Named(DialogKit::ActionButton(panel, "", {0.0F, -205.0F},
                                               DialogKit::Handler(dialog, &PauseDialogV2::OnMenuClicked),
                                               DialogKit::ButtonStyle::Secondary),
                       "MenuButton");
    dialog.textMenu = ButtonText(menu);
    // Small print at the foot: 30 high and centred at y = -255, it ends at -270, just inside the
    // panel's edge at -280.
    dialog.version = &Number(panel, {150.0F, -255.0F}, {120.0F, 30.0F}, 18);
    dialog.version->SetColor(DialogKit::INK);
    return dialog.GetGameObject();
}

void Add(Engine2D::Templates& templates, const char* name, Engine2D::Templates::Builder builder) {
    // `builder` is this function's own copy, so it can be moved on into the registry. The full key
    // is the folder followed by the name.
    templates.Register(std::string(Dialog::TEMPLATE_FOLDER) + name, std::move(builder));
}

} // namespace

// Each name is also the one its builder gives to the root object; keep the two alike when renaming
// a dialog.
void MatchDialogTemplates::Register(Engine2D::Templates& templates) {
    Add(templates, "EndRoundDialog", BuildEndRound);
    Add(templates, "ReRoundDialog", BuildReRound);
    Add(templates, "ResultDialog", BuildResult);
    Add(templates, "PauseDialogV2", BuildPause);
}

} // namespace Dominoes::Scenes

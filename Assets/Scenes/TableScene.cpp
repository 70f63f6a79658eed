// The table's objects and how they are wired; the match starts itself in the first frame.
#include "Scenes/TableScene.h"

#include "Data/Configs.h"
#include "Data/Difficulty.h"
#include "Data/GameConfigs.h"
#include "Data/PlayerProfile.h"
#include "Engine/Controller/AllFivesEffects.h"
#include "Engine/Controller/BoardLayout.h"
#include "Engine/Controller/GameController.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine/Controller/PointAllFives.h"
#include "Engine/Controller/TileController.h"
#include "Engine2D/Camera.h"
#include "Engine2D/Engine.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/SceneManager.h"
#include "Engine2D/Screen.h"
#include "Engine2D/SortingGroup.h"
#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/CanvasGroup.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Engine2D/Ui/Text.h"
#include "Monetisation/MultiAdsController.h"
#include "Players/AI/BlockingGreedyAIController.h"
#include "Players/AI/ExpertAIController.h"
#include "Players/AI/GreedyAIController.h"
#include "Players/HandLayout.h"
#include "Players/HumanHandInput.h"
#include "Scenes/CanvasParts.h"
#include "Scenes/SeatPanel.h"
#include "Scenes/ShellSceneParts.h"
#include "Scenes/TableAdTimer.h"
#include "UI/FacebookAvatar.h"
#include "UI/HintButton.h"
#include "UI/MultilingualText.h"
#include "UI/PlayerProfileController.h"
#include "UI/TableDialogs.h"
#include "UI/Widgets/FullscreenSprite.h"
#include "UI/Widgets/NotificationBox.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Dominoes::Scenes {

using namespace Engine2D;
using CanvasParts::AddButton;
using CanvasParts::AddElement;
using CanvasParts::AddText;
using CanvasParts::Cream;
using CanvasParts::Gold;

namespace {

constexpr Color Felt{0.05F, 0.30F, 0.16F, 1.0F};
constexpr Color BarShade{0.0F, 0.0F, 0.0F, 0.45F};
constexpr Color LabelShade{0.0F, 0.0F, 0.0F, 0.6F};
// Seat markers: their sprites' heights and widths in world units.
constexpr float markerHeight = 0.2F;
constexpr float markerWidth = 0.5F;
// The bottom hand sits this far above three marker heights from the screen's foot; the top hand and the
// masks mirror it, this much lower.
constexpr float bottomMarkerRaise = 1.5F;
constexpr float topMarkerDrop = 1.25F;
constexpr float luckyBoardHiddenX = 15.0F;
// The tray behind the draw board's two rows of seven, in the hand camera's units.
constexpr Vector2 luckyTraySize{7.85F, 4.75F};
// A few pixels between the tray and the panel under it.
constexpr float luckyTrayGap = 0.05F;
// The board the line of play is fitted into is the middle half of the screen's height; the draw board
// keeps below it, over the human's hand (he has no move while it is open) and above his panel, in the
// hand camera's units. Where the canvas is taller than its reference the panel takes less of the
// screen, so the band is at its narrowest on the reference's shape.
constexpr float bottomPanelY = 30.0F;
constexpr float lineAreaBottom = -TableScene::HandCameraSize / 2.0F;
constexpr float bottomPanelTop = -TableScene::HandCameraSize + 2.0F * TableScene::HandCameraSize *
                                                                   (bottomPanelY + SeatPanel::SIZE.y / 2.0F) /
                                                                   Canvas::ReferenceHeight;
// The bottom hand's anchor, and how far its tiles reach above it: half a standing tile at the hand's
// scale (2 / 1.2 of a tile 1.11 high).
constexpr float bottomHandY = 3.0F * markerHeight - TableScene::HandCameraSize + bottomMarkerRaise;
constexpr float handTopAboveAnchor = 0.93F;
constexpr float handLineGap = lineAreaBottom - (bottomHandY + handTopAboveAnchor);
// A banner taller than this share of the screen is a fault of its network's, not room to keep.
constexpr float largestBannerShare = 0.15F;
// In front of the hand it covers, for the pointer as for the eye.
constexpr float luckyBoardZ = -1.0F;
constexpr Vector2 buttonSize{110.0F, 56.0F};
constexpr Vector2 hintButtonPosition{-70.0F, 250.0F};
constexpr const char* hintTextKey = "hint_button";
constexpr std::uint32_t handLayerBit = 1U << TableScene::PlayerDominoLayer;
// The top seat's panel and notice in canvas units. The side seats' panels are smaller and stack under the
// top seat's hand, between the side hands, each leaning towards its own side; each one's notice lies over
// its own panel. The top seat's notice (its pass) stands over its own panel too, centred on the screen and
// clear of its hand below; the human's notices, which speak of every seat, in the band between the top
// panel and the board, over the top hand's backs.
constexpr Vector2 topPanel{58.0F, -115.0F};
constexpr Vector2 topNotice{-58.0F, 5.0F};
constexpr Vector2 humanNotice{0.0F, -192.0F};
constexpr float sidePanelScale = 0.65F;
constexpr Vector2 rightPanel{96.0F, -263.0F};
constexpr Vector2 leftPanel{-96.0F, rightPanel.y - SeatPanel::SIZE.y* sidePanelScale - 6.0F};
constexpr Vector2 sideNotice{0.0F, 0.0F};

// The banner the menu put up stays over the table, along the screen's foot: the human's panel, hand and
// hint button and the draw board stand that much higher, and where the hand then reaches into the line's
// band the band gives the board less room.
struct BannerRoom {
    float canvas = 0.0F;
    float hand = 0.0F;
    float boardShare = 0.0F;
    // In the hand camera's units: how far the band's foot rose, so the draw board still hides the hand.
    float LineAreaBottom() const { return lineAreaBottom + boardShare * 2.0F * TableScene::HandCameraSize; }
};

BannerRoom RoomForBanner() {
    const Vector2 screen = Screen::Size();
    const float pixels = MultiAdsController::GetInstance()->BannerHeight();
    if (pixels <= 0.0F) {
        return {};
    }
    const float share = std::min(pixels / screen.y, largestBannerShare);
    const float canvasScale = std::min(screen.x / Canvas::ReferenceWidth, screen.y / Canvas::ReferenceHeight);
    const float handHeight = 2.0F * TableScene::HandCameraSize;
    const float hand = share * handHeight;
    return {share * screen.y / canvasScale, hand, std::max(0.0F, hand - handLineGap) / handHeight};
}

Camera* AddCamera(SceneGraph& scene, const char* name, const char* tag, float depth, std::uint32_t mask) {
    GameObject* object = scene.CreateObject(name);
    object->SetTag(tag);
    object->GetTransform().SetLocalPosition({0.0F, 0.0F, -10.0F});
    auto* camera = object->AddComponent<Camera>();
    camera->SetOrthographicSize(GameConfigs::BEGIN_CAM_SIZE);
    camera->SetDepth(depth);
    camera->SetCullingMask(mask);
    camera->SetBackgroundColor(Felt);
    return camera;
}

void AddTitle(SceneGraph& scene, GameObject& parent, const char* key, Vector2 position) {
    auto* text = AddText(scene, parent, "Title", position, {160.0F, 30.0F}, 22, Cream, {0.5F, 1.0F});
    text->GetGameObject()->AddComponent<MultilingualText>()->setKey(key);
}

// The four hand anchors from the hand camera: bottom, top, right, left.
void PlaceSeatMarkers(SceneGraph& scene, GameController& game, const Camera& handCamera, float raise) {
    const float halfHeight = handCamera.orthographicSize();
    const float halfWidth = handCamera.aspect() * halfHeight;
    std::array<Transform*, 4> anchors{};
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(anchors.size()); ++i) {
        anchors[static_cast<std::size_t>(i)] = &scene.CreateObject("PlayerPos")->GetTransform();
        game.SetPlayerPos(i, anchors[static_cast<std::size_t>(i)]);
    }
    const float bottomY = 3.0F * markerHeight - halfHeight + bottomMarkerRaise;
    anchors[0]->SetLocalPosition({0.0F, bottomY + raise, 0.0F});
    anchors[1]->SetLocalPosition({0.0F, -topMarkerDrop - bottomY, 0.0F});
    anchors[2]->SetLocalPosition({halfWidth - markerWidth / 2.0F, 0.0F, 0.0F});
    anchors[3]->SetLocalPosition({markerWidth / 2.0F - halfWidth, 0.0F, 0.0F});
    for (const auto& [name, y] :
         {std::pair{"BottomMask", -topMarkerDrop - bottomY}, std::pair{"TopMask", -bottomY}}) {
        GameObject* mask = scene.CreateObject(name);
        mask->SetLayer(TableScene::PlayerDominoLayer);
        mask->GetTransform().SetLocalPosition({0.0F, y, 0.0F});
    }
}

// The opponent the player chose; whichever it is, it sits where the blocking seat sits.
PlayerController* AddOpponent(GameObject* object, PlayerController& human, Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return object->AddComponent<AI::GreedyAIController>();
    case Difficulty::Hard:
        return object->AddComponent<AI::ExpertAIController>();
    case Difficulty::Normal:
        break;
    }
    auto* blocking = object->AddComponent<AI::BlockingGreedyAIController>();
    blocking->opponent = &human;
    return blocking;
}

// The board slides as a whole; its tiles live under a child of their own, which the stock empties when
// the board closes, so the tray stays.
void BuildLuckyBoard(SceneGraph& scene, GameController& game, const BannerRoom& room) {
    const float bottom = bottomPanelTop + room.hand + luckyTrayGap;
    const float top = room.LineAreaBottom();
    const float scale = (top - bottom) / luckyTraySize.y;
    GameObject* board = scene.CreateObject("LuckyBoard");
    board->SetLayer(TableScene::PlayerDominoLayer);
    board->GetTransform().SetLocalPosition({luckyBoardHiddenX, (top + bottom) / 2.0F, luckyBoardZ});
    board->GetTransform().SetLocalScale({scale, scale, 1.0F});
    board->AddComponent<SortingGroup>()->SetSortingOrder(GameConfigs::MAX_SORTING_ORDER);
    GameObject* tray = scene.CreateObject("Tray", &board->GetTransform());
    tray->SetLayer(TableScene::PlayerDominoLayer);
    auto* picture = tray->AddComponent<SpriteRenderer>("Images/NewImage/Frame/tray");
    picture->SetSize(luckyTraySize);
    picture->SetSortingOrder(-GameConfigs::MAX_SORTING_ORDER);
    GameObject* tiles = scene.CreateObject("LuckyDominoes", &board->GetTransform());
    tiles->SetLayer(TableScene::PlayerDominoLayer);
    game.tile()->luckyDominos = &tiles->GetTransform();
    game.SetLuckyBoardTransform(&board->GetTransform());
}

// A computer seat's panel shows the name and a picture from its profile.
void ShowProfile(UI::PlayerProfileController& panel, const PlayerController& bot) {
    const auto& profile = bot.profile();
    panel.SetPlayerName(profile.name);
    const auto known = std::find(PlayerProfile::names.begin(), PlayerProfile::names.end(), profile.name);
    panel.SetAvatar(1 + static_cast<std::int32_t>(known - PlayerProfile::names.begin()) %
                            (UI::PlayerProfileController::AVATAR_COUNT - 1));
}

// Who sits where: the human's name is translated, the computer seats' come from their profiles.
void BuildSeatPanels(SceneGraph& scene, GameObject& canvas, GameController& game, float raise) {
    using SitPosition = PlayerController::SitPosition;
    auto& bottom = SeatPanel::Build(
        scene, canvas,
        {"BottomPlayer", {0.5F, 0.0F}, {0.0F, bottomPanelY + raise}, humanNotice, Vector2{0.5F, 1.0F}});
    bottom.playerName->GetGameObject()->AddComponent<MultilingualText>()->setKey("seat_you");
    bottom.SetAvatar(0);
    auto* facebookPicture = bottom.GetGameObject()->AddComponent<UI::FacebookAvatar>();
    facebookPicture->panel = &bottom;
    game.SetSeatDisplay(static_cast<std::int32_t>(SitPosition::Bottom), &bottom);
    const std::array<std::pair<const char*, SitPosition>, 3> others{{{"TopPlayer", SitPosition::Top},
                                                                     {"RightPlayer", SitPosition::Right},
                                                                     {"LeftPlayer", SitPosition::Left}}};
    const std::array<PlayerController*, 3> bots{game.blockingAI1(), game.blockingAI2(), game.blockingAI3()};
    for (std::size_t i = 0; i < others.size() && bots[i] != nullptr; ++i) {
        const bool side = i > 0;
        const Vector2 at = !side ? topPanel : others[i].second == SitPosition::Right ? rightPanel : leftPanel;
        auto& panel = SeatPanel::Build(scene, canvas,
                                       {others[i].first, {0.5F, 1.0F}, at, side ? sideNotice : topNotice});
        if (side) {
            panel.GetGameObject()->GetTransform().SetLocalScale({sidePanelScale, sidePanelScale, 1.0F});
        }
        ShowProfile(panel, *bots[i]);
        game.SetSeatDisplay(static_cast<std::int32_t>(others[i].second), &panel);
    }
}

// The computer seats of the setup: one at a table of two, and the extra ones only when the setup asks for
// them, so a table of two draws from the seeded source exactly as before. The expert reads a table of two
// alone, so a larger table plays Hard with blocking seats.
void BuildComputerSeats(SceneGraph& scene, GameController& game, PlayerController& human) {
    constexpr std::int32_t mostSeats = 4;
    const auto wanted = std::clamp(game.Info().numPlayer, Configs::NUM_READY_PLAYER, mostSeats);
    auto difficulty = DifficultySetting::Get();
    if (wanted > Configs::NUM_READY_PLAYER && difficulty == Difficulty::Hard) {
        difficulty = Difficulty::Normal;
    }
    std::array<PlayerController*, 3> bots{};
    for (std::int32_t i = 0; i + 1 < wanted; ++i) {
        GameObject* object =
            scene.CreateObject(i == 0 ? std::string("BlockingAI") : "BlockingAI" + std::to_string(i + 1));
        auto* bot = AddOpponent(object, human, difficulty);
        bot->SetLayoutHand([](PlayerController& seat) { HandLayout::Rearrange(seat, nullptr); });
        bots[static_cast<std::size_t>(i)] = bot;
    }
    // Each profile draws its own name; two seats must not answer to the same one.
    std::vector<std::string> taken;
    for (auto* bot : bots) {
        if (bot != nullptr) {
            bot->SetProfileName(PlayerProfile::DistinctName(bot->profile().name, taken));
            taken.push_back(bot->profile().name);
        }
    }
    game.SetBlockingAI1(bots[0]);
    game.SetBlockingAI2(bots[1]);
    game.SetBlockingAI3(bots[2]);
}

PointAllFives* AddPointLabel(SceneGraph& scene, GameObject& canvas, const char* name) {
    GameObject* object = AddElement(scene, name, canvas, {}, {84.0F, 42.0F});
    auto* label = object->AddComponent<PointAllFives>();
    label->canvasGroup = object->AddComponent<CanvasGroup>();
    // Gold alone is lost on a tile's cream face, and previews sit over the tiles.
    // Small enough to leave the neighbouring ends readable beside it.
    AddElement(scene, "Backing", *object, {}, {76.0F, 38.0F})->AddComponent<Image>()->SetColor(LabelShade);
    label->pointText = AddText(scene, *object, "Text", {}, {84.0F, 42.0F}, 30, Gold);
    label->scoringColor = Gold;
    return label;
}

void BuildTopBar(SceneGraph& scene, GameObject& canvas, GameController& game, AllFivesEffects& effects) {
    AddElement(scene, "TopBar", canvas, {0.0F, -45.0F}, {540.0F, 90.0F}, {0.5F, 1.0F})
        ->AddComponent<Image>()
        ->SetColor(BarShade);
    AddTitle(scene, canvas, "your_point", {-60.0F, -20.0F});
    AddTitle(scene, canvas, "round", {60.0F, -20.0F});
    AddTitle(scene, canvas, "bot_point", {180.0F, -20.0F});
    auto* yourPoint =
        AddText(scene, canvas, "yourPoint", {-60.0F, -58.0F}, {120.0F, 40.0F}, 34, Gold, {0.5F, 1.0F});
    auto* round = AddText(scene, canvas, "round", {60.0F, -58.0F}, {120.0F, 40.0F}, 34, Cream, {0.5F, 1.0F});
    auto* botPoint =
        AddText(scene, canvas, "botPoint", {180.0F, -58.0F}, {120.0F, 40.0F}, 34, Gold, {0.5F, 1.0F});
    game.SetTopBar({[yourPoint](const std::string& v) { yourPoint->SetText(v); },
                    [botPoint](const std::string& v) { botPoint->SetText(v); },
                    [round](const std::string& v) { round->SetText(v); }});
    effects.yourPoint = yourPoint;
    effects.botPoint = botPoint;
}

// Beside the human's hand, at the screen's right edge.
void AddHintButton(SceneGraph& scene, GameObject& canvas, GameController& game, float raise) {
    auto* label = AddButton(scene, canvas, "HintButton", hintButtonPosition + Vector2{0.0F, raise},
                            buttonSize, {1.0F, 0.0F}, {});
    GameObject* button = label->GetGameObject()->GetTransform().Parent()->GetGameObject();
    auto* hint = button->AddComponent<UI::HintButton>();
    button->GetComponent<Button>()->AddOnClick([hint] { hint->OnHintClicked(); });
    hint->game = &game;
    hint->face = button->GetComponent<Image>();
    hint->face->SetType(Image::Type::Filled);
    label->GetGameObject()->AddComponent<MultilingualText>()->setKey(hintTextKey);
}

void BuildCanvas(SceneGraph& scene, GameController& game, AllFivesEffects& effects, float raise) {
    GameObject* canvasObject = scene.CreateObject("Canvas");
    game.SetCanvas(canvasObject->AddComponent<Canvas>());
    effects.canvas = game.canvas();
    BuildTopBar(scene, *canvasObject, game, effects);
    // Without a menu to go back to, back holds the match as a phone game's back key does.
    AddButton(scene, *canvasObject, "BackButton", {62.0F, -45.0F}, buttonSize, {0.0F, 1.0F}, [&game] {
        if (Engine::Current().GetSceneManager().HasScene(Configs::SCENE_MENU)) {
            game.OnBackClicked();
        } else {
            game.OnPauseClicked();
        }
    })->SetText("<");
    BuildSeatPanels(scene, *canvasObject, game, raise);
    AddButton(scene, *canvasObject, "PauseButton", {62.0F, -110.0F}, buttonSize, {0.0F, 1.0F}, [&game] {
        game.OnPauseClicked();
    })->SetText("II");
    for (int i = 0; i < TableScene::PreviewLabels; ++i) {
        effects.pointAllFiveses.push_back(AddPointLabel(scene, *canvasObject, "PointAllFives"));
    }
    effects.pointAllFivesesBot = AddPointLabel(scene, *canvasObject, "PointAllFivesBot");
    AddHintButton(scene, *canvasObject, game, raise);
    TableAdTimer::Build(scene, *canvasObject, game);
    UI::TableDialogs::Attach(game);
}

} // namespace

void TableScene::Build(SceneGraph& scene) {
    const BannerRoom room = RoomForBanner();
    auto* mainCamera =
        AddCamera(scene, "Main Camera", Camera::MainCameraTag, 0.0F, Camera::Everything & ~handLayerBit);
    auto* handCamera = AddCamera(scene, "Player Camera", PlayerCameraTag, 1.0F, handLayerBit);
    handCamera->SetOrthographicSize(HandCameraSize);

    GameObject* backdrop = scene.CreateObject("Background");
    auto* felt = backdrop->AddComponent<SpriteRenderer>("Images/NewImage/Table/felt");
    felt->SetSortingOrder(-GameConfigs::MAX_SORTING_ORDER);
    auto* background = backdrop->AddComponent<FullscreenSprite>();

    ShellSceneParts::AddSoundManager(scene);
    GameObject* controller = scene.CreateObject("GameController");
    auto* game = controller->AddComponent<GameController>();
    game->SetMainCamera(mainCamera);
    game->SetBackground(background);

    GameObject* line = scene.CreateObject("History");
    auto* history = line->AddComponent<HistoryController>();
    game->SetHistory(history);
    auto* layout = line->AddComponent<BoardLayout>();
    layout->Attach(*history);
    layout->mainCamera = mainCamera;
    layout->background = background;
    layout->bottomShare = room.boardShare;

    auto* tiles = scene.CreateObject("TileController")->AddComponent<TileController>();
    tiles->dominoPlayer = &scene.CreateObject("Dominoes")->GetTransform();
    game->SetTile(tiles);
    BuildLuckyBoard(scene, *game, room);

    auto* human = scene.CreateObject("HumanPlayer")->AddComponent<PlayerController>();
    auto* input = human->GetGameObject()->AddComponent<HumanHandInput>();
    input->Attach(*human);
    game->SetHumanPlayer1(human);
    BuildComputerSeats(scene, *game, *human);
    PlaceSeatMarkers(scene, *game, *handCamera, room.hand);

    auto* effects = controller->AddComponent<AllFivesEffects>();
    effects->game = game;
    effects->mainCamera = mainCamera;
    game->tile()->AddShuffledHook([effects] { effects->OnDeal(); });
    input->effects = effects;
    BuildCanvas(scene, *game, *effects, room.canvas);
}

} // namespace Dominoes::Scenes

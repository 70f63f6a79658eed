// Where the table's All Fives labels appear and land, and how the top bar counts scored points up.
#include "Engine/Controller/AllFivesEffects.h"

#include "Data/Prefs.h"
#include "Engine/Controller/PointAllFives.h"
#include "Engine2D/Camera.h"
#include "Engine2D/Screen.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/CanvasGroup.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Engine2D/Ui/Text.h"
#include "support/MatchTable.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Dominoes::Rules::GameMode;
using Engine2D::RectTransform;
using Engine2D::Screen;
using Engine2D::Vector2;
using Tiles = std::vector<std::pair<int, int>>;

// Tolerance in screen pixels for comparing where two elements are drawn, so it does not grow with
// the canvas scale.
constexpr float nearPixels = 2.0F;

// Goes through the component's own rectangle to screen pixels, so a label anchored to the canvas's
// middle and a number anchored to its top edge can be compared directly.
Vector2 ScreenCentre(const Engine2D::Component& element) {
    return RectTransform::Of(*element.GetGameObject()).ScreenRect().Center();
}

// A match with the table's labels and top-bar numbers on a canvas of their own, laid out as on the
// table: the numbers hang from the canvas's top edge, the labels from its middle.
class LabelTable {
public:
    // The screen size is shared state, so it is set before the camera and canvas are built and put
    // back by the destructor. The default matches the 540 x 960 layout, at which one canvas unit
    // is one pixel.
    explicit LabelTable(Vector2 screen = {540.0F, 960.0F}) {
        Screen::SetSize(static_cast<std::int32_t>(screen.x), static_cast<std::int32_t>(screen.y));
        // Frame by frame: the flights are tweens, which a jump to the next timer would cut short.
        table.headless.SetJumpAhead(false);
        auto& graph = table.headless.GetEngine().GetSceneGraph();
        auto* cameraObject = graph.CreateObject("Main Camera");
        // Keeping x and y at 0 puts the world's origin in the middle of the screen, which the
        // flight test relies on to know where a preview must appear.
        cameraObject->GetTransform().SetLocalPosition({0.0F, 0.0F, -10.0F});
        auto* camera = cameraObject->AddComponent<Engine2D::Camera>();
        camera->SetOrthographicSize(6.0F);
        canvasObject = graph.CreateObject("Canvas");
        effects = graph.CreateObject("AllFivesEffects")->AddComponent<AllFivesEffects>();
        // The controller's references are filled in by hand here, before any frame is run, because
        // no saved scene supplies them.
        effects->game = table.game;
        effects->mainCamera = camera;
        effects->canvas = canvasObject->AddComponent<Engine2D::Canvas>();
        // The two numbers sit 240 canvas units apart at the same height, so a label landing under
        // the wrong seat's number misses by far more than the tolerance.
        effects->yourPoint = AddText("yourPoint", {-60.0F, -58.0F});
        effects->botPoint = AddText("botPoint", {180.0F, -58.0F});
        // The human's labels are addressed by index: the first argument of ShowPreview picks one
        // from this list. The bot has a single label of its own, added after the loop.
        for (int i = 0; i < 4; ++i) {
            effects->pointAllFiveses.push_back(AddLabel());
        }
        effects->pointAllFivesesBot = AddLabel();
    }
    // Without this, a case run at another size would leave that size behind for later tests in the
    // same process.
    ~LabelTable() { Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight); }
    // A copy would reset the shared screen size a second time when destroyed, and its pointers
    // would still refer to the first table's objects.
    LabelTable(const LabelTable&) = delete;
    LabelTable& operator=(const LabelTable&) = delete;

    // A hand tile of the human's moved to a world point, to stand as an end tile under a preview.
    DominoController& TileAt(std::pair<int, int> values, Engine2D::Vector3 world) {
        // The tile is looked up in the human's current hand, so call this after Rig and with
        // values that Rig dealt to the human.
        auto* tile = TestSupport::MatchTable::HeldBy(*table.human, values);
        tile->GetTransform()->SetPosition(world);
        return *tile;
    }

    // Declared first because the constructor builds everything else inside this match's scene
    // graph. The pointers below refer to objects in that graph and are good for as long as the
    // match is.
    TestSupport::MatchTable table{GameMode::AllFives};
    Engine2D::GameObject* canvasObject = nullptr;
    AllFivesEffects* effects = nullptr;

private:
    // Both anchors are the same point, so the element keeps the given size instead of stretching
    // with the canvas, and its position is an offset from that point.
    Engine2D::GameObject* AddElement(const char* name, Vector2 anchor, Vector2 at, Vector2 size) {
        auto* object =
            table.headless.GetEngine().GetSceneGraph().CreateObject(name, &canvasObject->GetTransform());
        auto& rect = RectTransform::Of(*object);
        rect.SetAnchors(anchor, anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return object;
    }
    // The anchor is the middle of the top edge, so a negative y hangs the number below it: -58 is
    // 58 canvas units down.
    Engine2D::Text* AddText(const char* name, Vector2 at) {
        return AddElement(name, {0.5F, 1.0F}, at, {120.0F, 40.0F})->AddComponent<Engine2D::Text>();
    }
    // The label's group and text are wired by hand. The group goes on the label's own object, so
    // fading it fades the text with it.
    PointAllFives* AddLabel() {
        auto* object = AddElement("PointAllFives", {0.5F, 0.5F}, {}, {120.0F, 56.0F});
        auto* label = object->AddComponent<PointAllFives>();
        label->canvasGroup = object->AddComponent<Engine2D::CanvasGroup>();
        label->pointText = object->AddComponent<Engine2D::Text>();
        return label;
    }
};

// One seat scoring on one screen size. The same hands run at several sizes, because a landing
// point worked out in the wrong units would still pass where the canvas scale is 1.
struct FlightCase {
    Vector2 screen;
    bool human;
    // The scorer's hand; its first tile is the opening, and a lone tile also ends the hand.
    Tiles scorerHand;
};

class AllFivesFlightTest : public testing::TestWithParam<FlightCase> {};

// Both seats share the landing and count-up checks but reach them differently: the human's label
// is already up as a preview when the tile is played, while the bot's first appears once it has
// scored.
TEST_P(AllFivesFlightTest, ScoredLabelLandsUnderTheScorersNumberWhichCountsUpToTheTotal) {
    const auto& c = GetParam();
    LabelTable labels(c.screen);
    auto& table = labels.table;
    auto* effects = labels.effects;
    // No tile here, nor in the hand dealt against the bot, has a 5, so the other side cannot
    // answer [5|5] from its hand and disturb the score being checked.
    const Tiles other{{3, 4}, {4, 6}, {2, 6}};
    table.Begin();
    table.Rig(c.human ? c.scorerHand : Tiles{{0, 1}, {1, 2}, {1, 3}}, c.human ? other : c.scorerHand, -1,
              c.human ? 0 : 1);
    table.headless.Step();
    // The cast gives both arms of the conditional one type, as the bot's class differs from the
    // human's.
    PlayerController* scorer = c.human ? table.human : static_cast<PlayerController*>(table.bot);
    PointAllFives* flying = effects->pointAllFivesesBot;
    auto* number = c.human ? effects->yourPoint : effects->botPoint;
    if (c.human) {
        // The camera's middle, 1.5 below it: the preview sits in the middle of the screen.
        auto& end = labels.TileAt(c.scorerHand.back(), {0.0F, -AllFivesEffects::LABEL_RAISE, 0.0F});
        // Leading [5|5] scores 10, so the first preview matches the play and must fly, while the
        // one of 7 does not and must stay. With a lone tile in hand, the tile under the previews
        // is also the one played.
        effects->ShowPreview(0, end, 10);
        effects->ShowPreview(1, end, 7);
        table.headless.RunFor(PointAllFives::FADE_SECONDS);
        flying = effects->pointAllFiveses[0];
        const auto middle = ScreenCentre(*flying);
        EXPECT_NEAR(middle.x, c.screen.x / 2, nearPixels);
        EXPECT_NEAR(middle.y, c.screen.y / 2, nearPixels);
        table.PlayHuman(c.scorerHand.front());
    } else {
        // Nothing prompts the bot, so the test waits for its score instead of a fixed moment. The
        // 5 second limit turns a bot that never scores into a failure.
        ASSERT_TRUE(table.RunUntil([&] { return scorer->totalscore() > 0; }, 5.0));
        table.headless.RunFor(PointAllFives::FADE_SECONDS);
        EXPECT_EQ(flying->pointText->text(), "+10");
        EXPECT_NEAR(flying->Alpha(), 1.0F, 0.05F);
    }
    // A lower bound, since emptying the hand can add more than the 10 for the opening. The
    // count-up check below therefore reads the actual total.
    ASSERT_GE(scorer->totalscore(), 10);
    // Taken after the play and before the flight, so the exact comparison further down shows that
    // the unscored label did not move at all.
    const auto unscoredAt = effects->pointAllFiveses[1]->Position();
    // The extra 0.05 s carries the run past the flight's last frame.
    table.headless.RunFor(AllFivesEffects::FLIGHT_SECONDS + 0.05);
    const auto landed = ScreenCentre(*flying);
    // The drop is in canvas units while the centres are in pixels, so it has to be scaled. The
    // canvas fits the tighter side: 720 x 1600 gives min(1.33, 1.67) = 1.33.
    const float canvasScale = std::min(c.screen.x / 540.0F, c.screen.y / 960.0F);
    EXPECT_NEAR(landed.x, ScreenCentre(*number).x, nearPixels);
    EXPECT_NEAR(landed.y, ScreenCentre(*number).y + AllFivesEffects::TOP_BAR_DROP * canvasScale, nearPixels)
        << "just under the scorer's number";
    if (c.human) {
        EXPECT_EQ(effects->pointAllFiveses[1]->Alpha(), 0.0F)
            << "a preview of other points fades where it is";
        EXPECT_EQ(effects->pointAllFiveses[1]->Position(), unscoredAt);
    }
    // One step for each point and two to spare, so a total of 10 is given 12 steps.
    table.headless.RunFor(AllFivesEffects::COUNT_UP_STEP * (scorer->totalscore() + 2));
    EXPECT_EQ(number->text(), std::to_string(scorer->totalscore()));
}

// The sizes cover scale 1, scale 2, a tall screen limited by its width (1.33) and a square one
// limited by its height (1, though its width alone would give 1.78).
INSTANTIATE_TEST_SUITE_P(Seats, AllFivesFlightTest,
                         testing::Values(FlightCase{{540.0F, 960.0F}, true, {{5, 5}, {0, 1}, {1, 2}}},
                                         FlightCase{{1080.0F, 1920.0F}, true, {{5, 5}, {0, 1}, {1, 2}}},
                                         FlightCase{{720.0F, 1600.0F}, true, {{5, 5}, {0, 1}, {1, 2}}},
                                         FlightCase{{540.0F, 960.0F}, true, {{5, 5}}},
                                         FlightCase{{540.0F, 960.0F}, false, {{5, 5}, {0, 0}, {0, 2}}},
                                         FlightCase{{960.0F, 960.0F}, false, {{5, 5}, {0, 0}, {0, 2}}}));

struct CountUpCase {
    // Zero starts a new match with nothing written to the store; a larger value is the total the
    // match resumes with.
    std::int32_t storedTotal;
    // The human leads each hand with one of these.
    Tiles openings;
    // The text expected at the end. It stays empty when nothing was scored: [1|3] makes 4, which
    // is not a multiple of five.
    std::string bar;
};

class AllFivesCountUpTest : public testing::TestWithParam<CountUpCase> {};

TEST_P(AllFivesCountUpTest, TopBarShowsTheHumansTotalAfterEachScoringPlay) {
    const auto& c = GetParam();
    LabelTable labels;
    auto& table = labels.table;
    // Both the stored total and the state are set before Begin, so that the match starts from
    // them: 40 stored and 10 for [5|5] must show 50, not 10.
    if (c.storedTotal > 0) {
        table.store->SetInt(Prefs::user_allfives_total_score, c.storedTotal);
        table.info.state = 1;
    }
    table.Begin();
    for (const auto& opening : c.openings) {
        // Rigging afresh makes the opening a lead again. That is why [5|5] then [0|5] gives 10 + 5
        // = 15; laid against the double, [0|5] would have made 10 by itself.
        table.Rig({opening, {0, 1}, {1, 2}}, {{3, 4}, {4, 6}, {2, 6}}, -1, 0);
        table.headless.Step();
        table.PlayHuman(opening);
        // The wait is sized by the whole total, not the latest gain, so it also covers a count
        // that includes earlier points: a total of 50 gets 5.2 s after the delay.
        table.headless.RunFor(AllFivesEffects::COUNT_UP_DELAY + 0.1 * (table.human->totalscore() + 2));
    }
    EXPECT_EQ(labels.effects->yourPoint->text(), c.bar);
    // Points scored by the human must not bring up the bot's label.
    EXPECT_EQ(labels.effects->pointAllFivesesBot->Alpha(), 0.0F);
}

INSTANTIATE_TEST_SUITE_P(Hands, AllFivesCountUpTest,
                         testing::Values(CountUpCase{0, {{5, 5}}, "10"}, CountUpCase{0, {{0, 5}}, "5"},
                                         CountUpCase{0, {{5, 5}, {0, 5}}, "15"},
                                         CountUpCase{40, {{5, 5}}, "50"}, CountUpCase{0, {{1, 3}}, ""}));

TEST(AllFivesPreviewTest, PreviewFadesInOverItsTileAndStaysWholeOnTheCanvas) {
    LabelTable labels;
    auto& table = labels.table;
    table.Begin();
    table.Rig({{0, 1}, {1, 2}}, {{3, 4}}, -1, 0);
    table.headless.Step();
    auto* label = labels.effects->pointAllFiveses[0];
    auto& middle = labels.TileAt({0, 1}, {1.0F, 0.5F, 0.0F});
    labels.effects->ShowPreview(0, middle, 15);
    EXPECT_EQ(label->pointText->text(), "+15");
    EXPECT_EQ(label->point, 15);
    // Halfway through the fade a quadratic ease-in has reached 0.5 x 0.5 = 0.25, where a linear
    // one would show 0.5. The tolerance allows for whole frames.
    table.headless.RunFor(PointAllFives::FADE_SECONDS / 2);
    EXPECT_NEAR(label->Alpha(), 0.25F, 0.05F) << "quadratic ease-in";
    // The tile stands at y = 0.5 and the label is raised by 1.5, which gives 2.0.
    const auto over = labels.effects->CanvasPointOf({1.0F, 2.0F, 0.0F});
    EXPECT_NEAR(label->Position().x, over.x, 0.01F);
    EXPECT_NEAR(label->Position().y, over.y, 0.01F);
    const auto area = labels.effects->canvas->Size();
    // Tiles far out to the left, the upper right and the bottom. The label's whole box is checked
    // against the canvas, since a centre inside it could still leave the text cut off.
    for (const Engine2D::Vector3 edge :
         {Engine2D::Vector3{-9.0F, 0.0F, 0.0F}, {9.0F, 6.0F, 0.0F}, {0.0F, -8.0F, 0.0F}}) {
        // No frame runs between the call and the checks, so ShowPreview itself must place the
        // label inside the canvas.
        labels.effects->ShowPreview(0, labels.TileAt({1, 2}, edge), 5);
        const auto box = RectTransform::Of(*label->GetGameObject()).CanvasRect();
        EXPECT_GE(box.x, 0.0F);
        EXPECT_GE(box.y, 0.0F);
        EXPECT_LE(box.Max().x, area.x);
        EXPECT_LE(box.Max().y, area.y);
    }
    // No frame has run since the fade-in was half done, so this hides the label in the middle of
    // it. The run that follows gives a leftover fade time to show itself.
    labels.effects->HidePreviews();
    EXPECT_EQ(label->Alpha(), 0.0F);
    table.headless.RunFor(PointAllFives::FADE_SECONDS);
    EXPECT_EQ(label->Alpha(), 0.0F) << "the fade-in it interrupted does not bring it back";
}

// The board re-centres and zooms as tiles are laid: a shown preview keeps to its end tile. Previews that
// would score nothing are still shown, dimmed; a scoring one in the scoring colour.
TEST(AllFivesPreviewTest, PreviewsFollowTheirEndTilesAndOnlyScoringOnesStandOut) {
    LabelTable labels;
    auto& table = labels.table;
    table.Begin();
    table.Rig({{0, 1}, {1, 2}}, {{3, 4}}, -1, 0);
    table.headless.Step();
    auto& scoring = labels.TileAt({0, 1}, {1.0F, 0.5F, 0.0F});
    auto& unscored = labels.TileAt({1, 2}, {-1.0F, 0.5F, 0.0F});
    labels.effects->ShowPreview(0, scoring, 15);
    labels.effects->ShowPreview(1, unscored, 7);
    // Lets both fade-ins finish, so the full alpha checked after each move cannot be mistaken for
    // a fade still under way.
    table.headless.RunFor(PointAllFives::FADE_SECONDS);
    const auto& shown = labels.effects->pointAllFiveses;
    // 15 is a multiple of five and 7 is not; the label picks its colour from the points it was
    // given.
    EXPECT_EQ(shown[0]->pointText->color(), shown[0]->scoringColor);
    EXPECT_EQ(shown[1]->pointText->color(), shown[1]->unscoredColor);
    EXPECT_LT(shown[1]->unscoredColor.a, shown[0]->scoringColor.a) << "dimmed";

    for (const Engine2D::Vector3 moved : {Engine2D::Vector3{2.5F, -1.0F, 0.0F}, {-2.0F, 2.0F, 0.0F}}) {
        // The tile is moved without another ShowPreview call, so the label has to pick up the new
        // place by itself within the single frame that follows.
        scoring.GetTransform()->SetPosition(moved);
        table.headless.Step();
        const auto over = labels.effects->CanvasPointOf(
            moved + Engine2D::Vector3{0.0F, AllFivesEffects::LABEL_RAISE, 0.0F});
        EXPECT_NEAR(shown[0]->Position().x, over.x, 0.01F);
        EXPECT_NEAR(shown[0]->Position().y, over.y, 0.01F);
        EXPECT_FLOAT_EQ(shown[0]->Alpha(), 1.0F) << "following leaves the label shown";
    }
}

} // namespace

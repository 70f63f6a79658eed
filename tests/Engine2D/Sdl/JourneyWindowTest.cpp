// A player's first game in a real window on the offscreen driver, played by the journey driver: the
// welcome gift, the menu, a Draw game for 50 chips through every dialog to its result. Screenshots at the
// menu, at the table and at the result are checked where a player looks: the mode buttons stand out of
// the menu, the hand's tiles show their faces on the felt, and the result's panel covers the table.
#include "support/JourneyWindow.h"

#include "Data/Configs.h"
#include "Engine2D/Camera.h"
#include "UI/BetDialog.h"
#include "UI/Dialog/ResultDialog.h"
#include "UI/Dialog/WelcomGiftDialogV2.h"
#include "support/JourneyDriver.h"
#include "support/JourneyTable.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using SdlTestSupport::Rgb;
using TestSupport::JourneyDriver;

constexpr std::int32_t STAKE = 50;
// The left edge halfway down, where no button or panel lies; the middle of the screen.
constexpr Engine2D::Vector2 CORNER{4.0F, 480.0F};
constexpr Engine2D::Vector2 MIDDLE{270.0F, 480.0F};

Rgb At(const SDL_Surface& picture, Engine2D::Vector2 at) {
    return SdlTestSupport::RgbAt(picture, at);
}
Engine2D::Vector2 Centre(Engine2D::GameObject& object) {
    return Engine2D::RectTransform::Of(object).ScreenRect().Center();
}
// The colours a player tells apart: the menu's dark felt, an open mode's green button, a locked mode's grey
// one, a tile's face (bright when it can be played, dimmed when not) and the result's cream panel.
bool DarkFelt(const Rgb& c) {
    return c[1] > c[0] + 20 && c[1] > c[2] + 10 && c[1] < 110;
}
bool Green(const Rgb& c) {
    return c[1] > 120 && c[1] > c[0] + 60 && c[1] > c[2] + 40;
}
bool Grey(const Rgb& c) {
    return c[0] > 90 && std::abs(c[0] - c[1]) < 25 && std::abs(c[0] - c[2]) < 25;
}
bool BrightFace(const Rgb& c) {
    return c[0] > 210 && c[1] > 210 && c[2] > 180;
}
bool Cream(const Rgb& c) {
    return c[0] > 220 && c[1] > 210 && c[2] > 170 && c[2] < c[0];
}
bool Colourful(const Rgb& c) {
    return std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}) > 80;
}

TEST(JourneyWindowTest, AFirstGameDrawnInAWindowShowsItsButtonsTilesAndResult) {
    auto store = std::make_shared<Engine2D::MemoryKeyValueStore>();
    JourneyDriver d(store, 11, "en");
    SdlTestSupport::JourneyWindow window(d.headless.GetEngine());
    TestSupport::ScratchFolder folder;
    ASSERT_TRUE(d.Launch()) << testing::PrintToString(d.faults);

    ASSERT_NE(d.AwaitOpen<WelcomGiftDialogV2>("the welcome gift"), nullptr);
    d.headless.Step();
    d.Moved(Configs::FIRST_CHIP, "as the welcome gift opens");
    ASSERT_TRUE(d.Tap("dialog_welcom_ok"));
    d.headless.RunFor(WelcomGiftDialogV2::HIDE_AFTER_OK + 0.5);
    d.DismissMenuOffers();
    d.headless.Step();
    const auto menu = window.Screenshot(folder / "journey_menu.png");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(DarkFelt(At(*menu, CORNER)));
    ASSERT_NE(d.Button("DrawGame"), nullptr);
    EXPECT_TRUE(Green(At(*menu, Centre(*d.Button("DrawGame"))))) << "the open mode's button";
    for (const char* locked : {"BlockGameLock", "AllFivesGameLock"}) {
        ASSERT_NE(d.Button(locked), nullptr) << locked;
        EXPECT_TRUE(Grey(At(*menu, Centre(*d.Button(locked))))) << locked << ", locked, is greyed";
    }

    ASSERT_TRUE(d.Tap("DrawGame"));
    ASSERT_NE(d.AwaitOpen<BetDialog>("the bet dialog"), nullptr);
    ASSERT_TRUE(d.Tap("Right"));
    d.headless.RunFor(0.4);
    ASSERT_TRUE(d.Tap("dialog_betvalue_new"));
    TestSupport::JourneyTable table(d);
    ASSERT_TRUE(
        d.AwaitNative([&] { return table.Game() != nullptr && table.Game()->humanPlayer1()->IsMyTurn(); },
                      "the table never opened"));
    d.Moved(-STAKE, "after the stake");
    d.headless.RunFor(1.0);
    const auto tableShot = window.Screenshot(folder / "journey_table.png");
    ASSERT_NE(tableShot, nullptr);
    auto* camera = d.Graph()
                       .FindWithTag(Dominoes::Scenes::TableScene::PlayerCameraTag)
                       ->GetComponent<Engine2D::Camera>();
    auto& human = *table.Game()->humanPlayer1();
    ASSERT_FALSE(human.dominoControllers().empty());
    for (auto* tile : human.dominoControllers()) {
        // A little above the tile's middle, off the divider there and short of the nearest pips.
        const auto& at = *tile->GetTransform();
        const Engine2D::Vector3 abovePoint =
            at.Position() + Engine2D::Vector3{0.0F, 0.1F * at.LocalScale().y, 0.0F};
        const Rgb face = At(*tableShot, camera->WorldToScreenPoint(abovePoint).XY());
        EXPECT_TRUE(Grey(face) || BrightFace(face)) << "a tile's face, not the felt";
        EXPECT_EQ(BrightFace(face), human.ListOfValidPlaces(tile).has_value())
            << "the tiles that can be played are the bright ones";
    }

    ASSERT_TRUE(table.PlayToResult()) << testing::PrintToString(d.faults);
    table.Wait(8.0);
    auto* result = d.Open<ResultDialog>();
    ASSERT_NE(result, nullptr);
    const auto resultShot = window.Screenshot(folder / "journey_result.png");
    ASSERT_NE(resultShot, nullptr);
    EXPECT_TRUE(Cream(At(*resultShot, MIDDLE))) << "the result's panel";
    const Rgb dimmed = At(*resultShot, CORNER);
    const Rgb felt = At(*tableShot, CORNER);
    EXPECT_LT(dimmed[1], felt[1] - 20) << "the table lies dimmed behind the result";
    auto* way = d.Button(result->HumanWon() ? "WatchAdsButton" : "NewButton");
    ASSERT_NE(way, nullptr);
    EXPECT_TRUE(Colourful(At(*resultShot, Centre(*way)))) << "the way on stands out of the panel";
    EXPECT_TRUE(d.faults.empty()) << testing::PrintToString(d.faults);
}

} // namespace

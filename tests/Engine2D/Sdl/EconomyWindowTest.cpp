// End to end in a window on the offscreen driver, by mouse events through SDL's queue: from the menu a
// mode button opens the bet dialog, a drag across the pager turns it to the stake of 50, new game goes
// through the loading scene to the table, which takes the stake; and a first launch meets the welcome gift,
// then too few chips for the Block unlock. The pictures are checked at each point.
// DOMINOES_TEST_SCREENSHOTS names a folder to keep them in.
#include "App/ProgramOptions.h"
#include "App/ServicesBootstrap.h"
#include "Data/Configs.h"
#include "Data/DataManager.h"
#include "Data/Prefs.h"
#include "Engine/Controller/GameController.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Sdl/SdlBackend.h"
#include "Engine2D/Ui/HorizontalScrollSnap.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Engine2D/Ui/Text.h"
#include "Scenes/EconomyShowcaseScene.h"
#include "Scenes/LauncherScene.h"
#include "UI/BetDialog.h"
#include "UI/Dialog/GetMoneyVideoDialog.h"
#include "UI/Dialog/UnLockModeDialog.h"
#include "UI/Dialog/WelcomGiftDialogV2.h"
#include "UI/Fader.h"
#include "UI/LanguageManager.h"
#include "UI/MenuSceneController.h"
#include "support/FakeEnvironment.h"
#include "support/OffscreenWindow.h"
#include "support/SavedPicture.h"
#include "support/ScopedMemoryStore.h"
#include "support/ScratchFolder.h"
#include "support/ShellScenes.h"
#include "support/WindowDriver.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Engine2D::Vector2;
using SdlTestSupport::Rgb;

// Real seconds: the window runs on the steady clock, as a player's does.
constexpr double patience = 20.0;
// Enough for one stake of 50, which leaves 70.
constexpr std::int32_t startingChips = 120;

// Has no upper limit on green, so a bright green passes too.
bool Green(const Rgb& c) {
    return c[1] > c[0] + 30 && c[1] > c[2] + 10;
}
// The dialogs' cream panel.
bool Ivory(const Rgb& c) {
    return c[0] > 220 && c[1] > 210 && c[2] > 180;
}

class EconomyWindowTest : public testing::Test {
protected:
    // The members are built before this body, so the memory store is in place before any
    // preference is written. The preferences come before the services and scenes, so those start
    // from the values set here.
    EconomyWindowTest() {
        DataManager::Reopen();
        Engine2D::KeyValueStore::Current().SetInt(Prefs::user_chip, startingChips);
        // The welcome gift has been had: the menu opens nothing by itself over the mode buttons.
        Engine2D::KeyValueStore::Current().SetInt(Prefs::welcom_gift, 1);
        ProgramOptions options;
        // Test settings go in as program options, since the services are built here directly
        // without a command line.
        options.settings = {{"native_side", "none"}};
        platform.emplace(backend.GetEngine(), options, std::nullopt, TestSupport::FakeEnvironment({}));
        TestSupport::RegisterShellScenes(backend.GetEngine());
    }
    // The scene's objects go first because they may still use the services, and the services go
    // while the engine they were given is still alive. Leaving the reset to member destruction
    // would end the services only after this body, but the objects must be gone before then in
    // either case.
    ~EconomyWindowTest() override {
        backend.GetEngine().GetSceneGraph().DestroyAllButSurvivors();
        platform.reset();
    }

    void Frame() { driver.Frame(); }
    bool FramesUntil(const std::function<bool()>& done) { return driver.FramesUntil(done); }
    void FramesFor(double seconds) { driver.FramesFor(seconds); }
    void Click(Vector2 at) { driver.Click(at); }
    // The name alone is not enough: it can already match while a Fader is still in the scene
    // graph. Waiting for both means that the change is over before the test clicks.
    bool SettledIn(std::string_view scene) {
        return FramesUntil([&] {
            return backend.GetEngine().GetSceneManager().ActiveSceneName() == scene &&
                   backend.GetEngine().GetSceneGraph().FindObjectOfType<Fader>() == nullptr;
        });
    }
    // A missing object is recorded as a failure and gives (0, 0), so the test goes on to fail at
    // its next wait. A fatal assertion cannot be used in a function that returns a value.
    Vector2 CentreOf(const char* name) {
        auto* object = backend.GetEngine().GetSceneGraph().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? Engine2D::RectTransform::Of(*object).ScreenRect().Center() : Vector2{};
    }
    // Saves the current window, offers the file to be kept, then reads it back, so the colours are
    // judged from the PNG and not from the engine's own state.
    SdlTestSupport::SavedPicture Screenshot(const std::string& name) {
        const auto file = scratch / (name + ".png");
        EXPECT_TRUE(backend.Window().SavePng(file));
        SdlTestSupport::KeepForALook(file);
        return SdlTestSupport::LoadPicture(file);
    }
    // On failure the message gives the part, the point and the measured colour, so a moved element
    // can be told from a changed shade.
    void Expect(const SDL_Surface& picture, const char* part, Vector2 point, bool (*looksRight)(const Rgb&)) {
        const Rgb c = SdlTestSupport::RgbAt(picture, point);
        EXPECT_TRUE(looksRight(c)) << part << " at (" << point.x << ", " << point.y << ") is " << c[0] << ", "
                                   << c[1] << ", " << c[2];
    }
    template <class T>
    T* Find() {
        return backend.GetEngine().GetSceneGraph().FindObjectOfType<T>();
    }
    BetDialog* Bet() { return Find<BetDialog>(); }
    // Reads the stored balance, not the label on screen; a missing key counts as 0.
    static std::int32_t Chips() { return Engine2D::KeyValueStore::Current().GetInt(Prefs::user_chip, 0); }
    // The centre on screen of the element named `name` under `root`, searched depth first.
    static std::optional<Vector2> CentreUnder(Engine2D::GameObject& root, std::string_view name) {
        for (Engine2D::Transform* child : root.GetTransform().Children()) {
            auto* object = child->GetGameObject();
            if (object->Name() == name) {
                return Engine2D::RectTransform::Of(*object).ScreenRect().Center();
            }
            if (auto found = CentreUnder(*object, name)) {
                return found;
            }
        }
        return std::nullopt;
    }

    // The order matters: the store precedes the backend, the driver refers to the backend, and the
    // services come last because the constructor fills them in once the preferences are set.
    TestSupport::ScratchFolder scratch;
    ScopedMemoryStore store;
    Engine2D::SdlBackend backend{SdlTestSupport::OffscreenOptions()};
    SdlTestSupport::WindowDriver driver{backend, patience};
    std::optional<ServicesBootstrap> platform;
};

TEST_F(EconomyWindowTest, MenuModeBetPagerDraggedNewGameThenTheTableTakesTheStake) {
    backend.GetEngine().GetSceneManager().LoadScene(Configs::SCENE_MENU);
    ASSERT_TRUE(SettledIn(Configs::SCENE_MENU));

    Click(CentreOf("DrawGame"));
    ASSERT_TRUE(FramesUntil([&] { return Bet() != nullptr; }));
    // Gives the dialog time to settle before its centres are measured, since the drag and the
    // colour checks depend on them.
    FramesFor(0.3);
    const Vector2 pager = CentreUnder(*Bet()->GetGameObject(), "Pager").value_or(Vector2{});
    const Vector2 panel = CentreUnder(*Bet()->GetGameObject(), "Panel").value_or(Vector2{});
    const auto opened = Screenshot("bet_dialog");
    // Measured from the panel's centre, well to the side of the pager, so the stake shown does not
    // affect the colour. The same spot is checked again after the drag.
    Expect(*opened, "the bet dialog's panel", panel + Vector2{220.0F, 40.0F}, Ivory);
    EXPECT_EQ(Bet()->snapperInside->currentPage(), 0);

    // Dragging to the left brings in the next page, from 0 to 1. The frames that follow let the
    // pager come to rest before its page is read.
    driver.Drag(pager, {-140.0F, 0.0F});
    FramesFor(0.6);
    // Fatal, because on another page the stake would differ and the chip counts checked below
    // would no longer follow.
    ASSERT_EQ(Bet()->snapperInside->currentPage(), 1) << "the drag did not turn the pager";
    EXPECT_EQ(Bet()->ChosenBet(), 50);
    const auto turned = Screenshot("bet_pager_turned");
    Expect(*turned, "the panel beside the turned pager", panel + Vector2{220.0F, 40.0F}, Ivory);

    Click(CentreUnder(*Bet()->GetGameObject(), "dialog_betvalue_new").value_or(Vector2{}));
    // Waits through the loading scene as well: only the table's scene name, with no fader left,
    // ends the wait.
    ASSERT_TRUE(SettledIn(Configs::SCENE_GAME_OFFLINE)) << "the table did not open";
    auto* game = backend.GetEngine().GetSceneGraph().FindObjectOfType<GameController>();
    ASSERT_NE(game, nullptr);
    FramesFor(0.5);
    // 120 - 50 = 70, so the stake was taken exactly once. The match data must carry the same 50.
    EXPECT_EQ(Engine2D::KeyValueStore::Current().GetInt(Prefs::user_chip, 0), startingChips - 50);
    EXPECT_EQ(DataManager::Instance()->matchInfo.betValue, 50);
    const auto table = Screenshot("table");
    // Near the left edge at a height of 480, where the bare felt is expected.
    Expect(*table, "the felt", {20.0F, 480.0F}, Green);
}

// The launcher resets the gift for a version it has not seen: the first menu opens it, paid as it opens.
TEST_F(EconomyWindowTest, FirstLaunchTakesTheWelcomeGiftThenTooFewChipsForBlockOfferAVideo) {
    // Replaces the 120 chips set by the fixture, so any balance seen later comes from the gift.
    Engine2D::KeyValueStore::Current().SetInt(Prefs::user_chip, 0);
    backend.GetEngine().GetSceneManager().LoadScene(Dominoes::Scenes::LauncherScene::Name);
    ASSERT_TRUE(SettledIn(Configs::SCENE_MENU));
    ASSERT_TRUE(FramesUntil([&] { return Find<WelcomGiftDialogV2>() != nullptr; }));
    FramesFor(0.3);
    auto& gift = *Find<WelcomGiftDialogV2>()->GetGameObject();
    // Read before the button is pressed. The same 50 is expected after the click, which shows that
    // confirming does not pay again.
    EXPECT_EQ(Chips(), 50) << "granted as it opens";
    const Vector2 giftPanel = CentreUnder(gift, "Panel").value_or(Vector2{});
    Expect(*Screenshot("welcome_gift"), "the gift's panel", giftPanel + Vector2{170.0F, 50.0F}, Ivory);

    Click(CentreUnder(gift, "dialog_welcom_ok").value_or(Vector2{}));
    // The reference gift points into this dialog, so it must not be used once the wait has ended.
    ASSERT_TRUE(FramesUntil([&] { return Find<WelcomGiftDialogV2>() == nullptr; }));
    EXPECT_EQ(Chips(), 50);
    // The label on the menu must follow the stored balance, so both are checked.
    EXPECT_EQ(Find<MenuSceneController>()->chipText->text(), "50");

    Click(CentreOf("BlockGameLock"));
    ASSERT_TRUE(FramesUntil([&] { return Find<UnLockModeDialog>() != nullptr; }));
    FramesFor(0.3);
    // Accepts the unlock with only 50 chips, which leads to the video offer instead of the unlock.
    Click(CentreUnder(*Find<UnLockModeDialog>()->GetGameObject(), "dialog_unlock_yes").value_or(Vector2{}));
    ASSERT_TRUE(FramesUntil([&] { return Find<GetMoneyVideoDialog>() != nullptr; }))
        << "50 chips cannot buy Block: a video is offered";
    FramesFor(0.3);
    // The refused purchase must change nothing: the 50 chips remain and Block is still locked.
    EXPECT_EQ(Chips(), 50);
    EXPECT_EQ(Engine2D::KeyValueStore::Current().GetInt(Prefs::unlock_block_mode, 0), 0);
    const Vector2 offerPanel =
        CentreUnder(*Find<GetMoneyVideoDialog>()->GetGameObject(), "Panel").value_or(Vector2{});
    Expect(*Screenshot("get_chips"), "the offer's panel", offerPanel + Vector2{170.0F, 50.0F}, Ivory);
}

// Every label of every economy dialog fits its place with the window's real fonts, in both languages: a
// translation too long for its label spills over the frame or its neighbours. Hidden parts count too (the
// thank-you gift's claims, the spent video button).
class EconomyTextsTest : public EconomyWindowTest, public testing::WithParamInterface<const char*> {
protected:
    // Runs after the base has started the services and before any scene is loaded, so the labels
    // are built in the chosen language. The destructor goes back to English because the language
    // is set statically and would carry over to later tests.
    EconomyTextsTest() { LanguageManager::changeLanguage(GetParam()); }
    ~EconomyTextsTest() override { LanguageManager::changeLanguage("en"); }

    // Walks up through the parents; the root counts as lying under itself, and a null node gives
    // false.
    static bool Under(const Engine2D::Transform* node, const Engine2D::Transform& root) {
        for (; node != nullptr; node = node->Parent()) {
            if (node == &root) {
                return true;
            }
        }
        return false;
    }
    void ExpectTextsFit(const Dialog& dialog, const char* opener) {
        const auto& root = dialog.GetGameObject()->GetTransform();
        // The search covers the whole scene graph, so the loop keeps only the texts inside this
        // dialog and passes over empty ones.
        for (const auto* text : backend.GetEngine().GetSceneGraph().FindObjectsOfType<Engine2D::Text>(true)) {
            if (text->text().empty() || !Under(&text->GetGameObject()->GetTransform(), root)) {
                continue;
            }
            const auto room = Engine2D::RectTransform::Of(*text->GetGameObject()).rect();
            // A wrapped text is given the room's own width, so its width check holds by
            // construction and a long text shows up as too much height. An unwrapped one is
            // measured on its natural width: 205 in a room of 200 fails against 201. The extra
            // unit allows for rounding.
            const float width = text->wrap() ? room.width : text->preferredWidth();
            EXPECT_LE(width, room.width + 1.0F)
                << GetParam() << ", " << opener << ": \"" << text->text() << '"';
            EXPECT_LE(text->preferredHeight(), room.height + 1.0F)
                << GetParam() << ", " << opener << ": \"" << text->text() << "\" takes "
                << text->Layout().lines.size() << " lines";
        }
    }
};

TEST_P(EconomyTextsTest, EveryDialogsLabelsFitTheirPlaces) {
    Dominoes::Scenes::EconomyShowcaseScene::Register(backend.GetEngine().GetSceneManager());
    backend.GetEngine().GetSceneManager().LoadScene(Dominoes::Scenes::EconomyShowcaseScene::Name);
    // The load takes effect at the end of a frame, so one frame must pass before the openers can
    // be found.
    Frame();
    for (const char* opener :
         {"showcase_bet_draw", "showcase_unlock_block", "showcase_unlock_allfives", "dialog_quick_game",
          "dialog_getchip_title", "dialog_welcom_title", "dialog_thank_you_title", "dialog_daily_gift_title",
          "dialog_welcome_coin_title", "dialog_sponsor_gift_title", "showcase_lucky_draw_hand"}) {
        Click(CentreOf(opener));
        Dialog* dialog = nullptr;
        // The predicate stores what it finds, so the dialog is set as soon as the wait succeeds.
        // The opener in the message tells which pass of the loop failed.
        ASSERT_TRUE(FramesUntil([&] { return (dialog = Find<Dialog>()) != nullptr; })) << opener;
        FramesFor(0.2);
        ExpectTextsFit(*dialog, opener);
        dialog->Hide();
        // The next pass takes whichever Dialog it finds, so this one must be gone first or its
        // labels would be checked again under another opener's name.
        ASSERT_TRUE(FramesUntil([&] { return Find<Dialog>() == nullptr; })) << opener << " did not close";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EconomyTextsTest, testing::Values("en", "vi"));

} // namespace

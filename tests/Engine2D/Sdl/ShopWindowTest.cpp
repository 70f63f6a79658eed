// End to end in a window on the offscreen driver, with the program's services and the desktop store:
// the launcher opens the menu, the menu's shop button opens the shop, a pack's buy brings up the store's
// sheet, its Buy grants the chips, all by SDL mouse events through the window's queue; screenshots are
// checked at each point.
#include "App/ProgramOptions.h"
#include "App/ServicesBootstrap.h"
#include "Data/DataManager.h"
#include "Data/Prefs.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Sdl/SdlBackend.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Monetisation/IAPManager.h"
#include "Native/Store/StoreSheetOverlay.h"
#include "UI/Dialog/ShopDialogV2.h"
#include "UI/Fader.h"
#include "UI/Items/ShopItemV2.h"
#include "UI/MenuSceneController.h"
#include "support/FakeEnvironment.h"
#include "support/OffscreenWindow.h"
#include "support/SavedPicture.h"
#include "support/ScopedMemoryStore.h"
#include "support/ScratchFolder.h"
#include "support/ShellScenes.h"

#include <SDL.h>
#include <SDL_image.h>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace Engine2D;
using SdlTestSupport::Rgb;
using SdlTestSupport::SavedPicture;

// Real seconds: the window runs on the steady clock, and the store answers from its own thread.
constexpr double PATIENCE = 20.0;
// The sheet's Cancel button, which lies over a buy button of the shop's bottom row.
constexpr Vector2 SHEET_CANCEL{160.0F, 880.0F};
// Beside the shop's panel, on its dimmed backdrop.
constexpr Vector2 BACKDROP{8.0F, 480.0F};

int Brightness(const Rgb& c) {
    return c[0] + c[1] + c[2];
}
bool Orange(const Rgb& c) {
    return c[0] > 180 && c[0] > c[1] + 40 && c[1] > c[2] + 40;
}

class ShopWindowTest : public testing::Test {
protected:
    ShopWindowTest() {
        IAPManager::Reopen();
        DataManager::Reopen();
    }
    void SetUp() override {
        setenv("SDL_RENDER_DRIVER", "opengl", 1);
        ProgramOptions options;
        options.settings = {
            {"store_latency", "0.05"}, {"store_outcome", "player"}, {"connection_probe_host", ""}};
        services = std::make_unique<ServicesBootstrap>(
            backend.GetEngine(), options, DataFolder(scratch.Path()), TestSupport::FakeEnvironment({}));
        // The menu's own dialogs (the welcome gift) stay out of the way.
        TestSupport::WelcomeGiftTaken();
        TestSupport::RegisterShellScenes(backend.GetEngine());
        backend.GetEngine().GetSceneManager().LoadScene(Dominoes::Scenes::LauncherScene::Name);
    }
    void TearDown() override {
        backend.GetEngine().GetSceneGraph().DestroyAllButSurvivors();
        services.reset();
    }

    bool FramesUntil(const std::function<bool()>& done) {
        const double until = backend.GetEngine().GetTime().UnscaledTime() + PATIENCE;
        while (!done()) {
            if (backend.GetEngine().GetTime().UnscaledTime() > until || !backend.Frame()) {
                return false;
            }
            backend.Present();
        }
        return true;
    }
    void FramesFor(double seconds) {
        const double until = backend.GetEngine().GetTime().UnscaledTime() + seconds;
        FramesUntil([&] { return backend.GetEngine().GetTime().UnscaledTime() >= until; });
    }
    static void Push(Uint32 type, Vector2 at) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<int>(at.x);
        event.button.y = static_cast<int>(at.y);
        SDL_PushEvent(&event);
    }
    // A click in the middle of `element`, as a mouse gives it: down in one frame, up in the next.
    void Click(const Component& element) {
        const Vector2 at = RectTransform::Of(*element.GetGameObject()).ScreenRect().Center();
        Push(SDL_MOUSEBUTTONDOWN, at);
        FramesFor(0.05);
        Push(SDL_MOUSEBUTTONUP, at);
        FramesFor(0.05);
    }
    SavedPicture Screenshot(const char* name) {
        FramesFor(0.3);
        const auto file = scratch / name;
        EXPECT_TRUE(backend.SavePng(file));
        SdlTestSupport::KeepForALook(file);
        return SdlTestSupport::LoadPicture(file);
    }
    static Rgb At(const SDL_Surface& surface, Vector2 point) { return SdlTestSupport::RgbAt(surface, point); }
    template <class T>
    T* Find() {
        return backend.GetEngine().GetSceneGraph().FindObjectOfType<T>();
    }

    ScopedMemoryStore store;
    TestSupport::ScratchFolder scratch;
    SdlBackend backend{SdlTestSupport::OffscreenOptions()};
    std::unique_ptr<ServicesBootstrap> services;
};

TEST_F(ShopWindowTest, TheShopsBuyAndTheStoresSheetPutTheChipsOnTheCounters) {
    MenuSceneController* menu = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        return (menu = Find<MenuSceneController>()) != nullptr && !Find<Fader>();
    })) << "the launcher opens the menu";
    const auto before = Screenshot("menu.png");
    ASSERT_TRUE(before) << IMG_GetError();

    Click(*backend.GetEngine().GetSceneGraph().Find("ShopButton")->GetComponent<RectTransform>());
    ShopDialogV2* shop = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        shop = Find<ShopDialogV2>();
        return shop != nullptr && shop->coinPacks[1]->priceItem->text() == "$4.99";
    })) << "the shop opens and shows the store's prices";
    const auto open = Screenshot("shop.png");
    ASSERT_TRUE(open) << IMG_GetError();
    EXPECT_LT(Brightness(At(*open, BACKDROP)), Brightness(At(*before, BACKDROP)) - 30) << "the backdrop dims";
    EXPECT_GT(
        Brightness(At(*open, RectTransform::Of(*shop->coinPacks[1]->GetGameObject()).ScreenRect().Center())),
        450)
        << "the slot's card is light";

    Click(*shop->coinPacks[1]->buyButton);
    auto* sheet = Find<Native::StoreSheetOverlay>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return sheet->IsShowing(); })) << "the store's sheet comes up";
    EXPECT_EQ(sheet->Title().text(), "Bag of chips");
    const auto asking = Screenshot("store-sheet.png");
    ASSERT_TRUE(asking) << IMG_GetError();
    EXPECT_FALSE(Orange(At(*open, SHEET_CANCEL)));
    EXPECT_TRUE(Orange(At(*asking, SHEET_CANCEL))) << "the sheet's Cancel at the bottom";
    EXPECT_LT(Brightness(At(*asking, BACKDROP)), Brightness(At(*open, BACKDROP)))
        << "the sheet dims the shop";

    Click(sheet->BuyButton());
    ASSERT_TRUE(FramesUntil([&] { return shop->chipText->text() == "550"; }))
        << "the chips reach the counter";
    EXPECT_EQ(Prefs::GetInt(Prefs::user_chip), 550);
    EXPECT_EQ(menu->chipText->text(), "550") << "the menu's chip bar follows";
    const auto after = Screenshot("granted.png");
    ASSERT_TRUE(after) << IMG_GetError();
    EXPECT_FALSE(Orange(At(*after, SHEET_CANCEL))) << "the sheet is gone";
    FramesUntil([&] { return services->Store()->OpenPurchases().empty(); });
    EXPECT_TRUE(services->Store()->OpenPurchases().empty()) << "the store closed the granted purchase";
}

} // namespace

// A picture made at run time is drawn in a real window like a resource: the player's downloaded Facebook
// picture in the avatar place of his seat panel, in its own colours and not as the missing-picture pattern.
#include "Engine2D/RuntimePictures.h"
#include "Engine2D/Sdl/SdlBackend.h"
#include "Engine2D/Ui/Image.h"
#include "UI/FacebookAvatar.h"
#include "UI/PlayerProfileController.h"
#include "Data/Configs.h"
#include "Data/DataManager.h"
#include "Scenes/TableScene.h"
#include "support/ScopedMemoryStore.h"
#include "support/ScratchFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <gtest/gtest.h>

namespace {

constexpr Uint8 BLUE_R = 30;
constexpr Uint8 BLUE_G = 90;
constexpr Uint8 BLUE_B = 200;

// Pixels of the saved picture within a few levels of the test's blue.
int BluePixels(SDL_Surface& surface) {
    int count = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            Uint32 pixel = 0;
            const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
            std::memcpy(&pixel, row + x * surface.format->BytesPerPixel, surface.format->BytesPerPixel);
            Uint8 r = 0;
            Uint8 g = 0;
            Uint8 b = 0;
            SDL_GetRGB(pixel, surface.format, &r, &g, &b);
            count += std::abs(r - BLUE_R) + std::abs(g - BLUE_G) + std::abs(b - BLUE_B) < 12 ? 1 : 0;
        }
    }
    return count;
}

TEST(RuntimePictureScreenshot, ADownloadedPictureFillsTheAvatarPlace) {
    TestSupport::ScratchFolder scratch;
    ScopedMemoryStore store;
    Engine2D::SdlBackend backend(Engine2D::WindowOptions{});
    auto& engine = backend.GetEngine();
    Dominoes::Scenes::TableScene::Register(engine.GetSceneManager());
    DataManager::Reopen();
    DataManager::Instance()->matchInfo = MatchInfo(Configs::NUM_READY_PLAYER, GameConfigs::GameMode::Draw, 0,
                                                   Configs::WIN_SCORE, Configs::NUM_READY_PLAYER, 0);
    engine.GetSceneManager().LoadScene(Dominoes::Scenes::TableScene::Name);
    backend.Frame();
    auto picture = std::make_shared<Engine2D::WebPicture>();
    picture->width = 64;
    picture->height = 64;
    for (int i = 0; i < 64 * 64; ++i) {
        picture->rgba.insert(picture->rgba.end(), {BLUE_R, BLUE_G, BLUE_B, 255});
    }
    auto* avatar =
        engine.GetSceneGraph().FindObjectOfType<Dominoes::UI::FacebookAvatar>()->panel->playerAvatar;
    avatar->SetSprite(Engine2D::RuntimePictures::Add("Test/blue", picture));

    const auto file = scratch / "avatar.png";
    ASSERT_EQ(backend.Run({file, engine.GetTime().UnscaledTime() + 0.2}), 0);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> png(IMG_Load(file.string().c_str()),
                                                                 SDL_FreeSurface);
    ASSERT_TRUE(png) << IMG_GetError();
    // The avatar place is 48 canvas units a side on a 540-unit-wide canvas in a 540-pixel window.
    EXPECT_GT(BluePixels(*png), 40 * 40);
    EXPECT_LT(BluePixels(*png), 56 * 56) << "the avatar place, not more";
    engine.GetSceneGraph().DestroyAllButSurvivors();
}

} // namespace

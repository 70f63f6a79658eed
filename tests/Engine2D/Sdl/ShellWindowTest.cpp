// End to end in a window on the offscreen driver, in English and Vietnamese: the launcher's logo, the
// menu it opens, and the settings dialog opened and switched by mouse events through SDL's queue, with
// the pictures checked at each point. DOMINOES_TEST_SCREENSHOTS names a folder to keep them in.
#include "App/ProgramOptions.h"
#include "App/ServicesBootstrap.h"
#include "Data/DataManager.h"
#include "Data/Prefs.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Sdl/SdlBackend.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Engine2D/Ui/Text.h"
#include "UI/Dialog/RatingDialogV2.h"
#include "UI/Dialog/RuleDialog.h"
#include "UI/Dialog/SettingDialogV3.h"
#include "UI/Fader.h"
#include "UI/LanguageManager.h"
#include "UI/MultilingualText.h"
#include "support/FakeEnvironment.h"
#include "support/OffscreenWindow.h"
#include "support/SavedPicture.h"
#include "support/ScopedMemoryStore.h"
#include "support/ScratchFolder.h"
#include "support/ShellScenes.h"
#include "support/WindowDriver.h"

#include <SDL_image.h>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Engine2D::Vector2;
using SdlTestSupport::Rgb;
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Real seconds: the window runs on the steady clock, as a player's does.
constexpr double patience = 20.0;

// Judges by the lead over the other channels, so shading and gradients pass: (40, 120, 80) is
// green because 120 exceeds both 70 and 90.
bool Green(const Rgb& c) {
    return c[1] > c[0] + 30 && c[1] > c[2] + 10;
}
// The channels must lie close together at medium brightness, which keeps out white and black. A
// colour that passes Green leads red by more than 30 and so cannot pass here, which lets the two
// tell a switch's states apart.
bool Grey(const Rgb& c) {
    return std::abs(c[0] - c[1]) < 20 && std::abs(c[1] - c[2]) < 25 && c[0] > 80 && c[0] < 200;
}
// Red and green are both strong and blue lags well behind red, as in (200, 150, 60).
bool Gold(const Rgb& c) {
    return c[0] > 170 && c[1] > 120 && c[0] > c[2] + 70;
}
// Bright in all channels with a lower floor for blue, so a warm white such as (240, 230, 200)
// passes.
bool Ivory(const Rgb& c) {
    return c[0] > 220 && c[1] > 210 && c[2] > 180;
}

// The parameter is the language code. It selects the texts, and also ends up in screenshot names
// and failure messages.
class ShellWindowTest : public testing::TestWithParam<const char*> {
protected:
    ShellWindowTest() {
        // Runs after the members are built, so the memory store is already in place when the data
        // is opened again.
        DataManager::Reopen();
        TestSupport::WelcomeGiftTaken();
        LanguageManager::changeLanguage(GetParam());
        ProgramOptions options;
        options.settings = {{"native_side", "none"}};
        // Built in the constructor body because it needs the finished options, and before the
        // scenes are registered and loaded.
        platform.emplace(backend.GetEngine(), options, std::nullopt, TestSupport::FakeEnvironment({}));
        TestSupport::RegisterShellScenes(backend.GetEngine());
    }
    ~ShellWindowTest() override {
        // Scene objects go first, while the services they may use still exist. The services follow
        // while the backend's engine, which they were given, is still alive.
        backend.GetEngine().GetSceneGraph().DestroyAllButSurvivors();
        platform.reset();
        // The language is static state that outlives the fixture, so later tests get English back.
        LanguageManager::changeLanguage("en");
    }

    void Frame() { driver.Frame(); }
    bool FramesUntil(const std::function<bool()>& done) { return driver.FramesUntil(done); }
    bool NoFade() { return backend.GetEngine().GetSceneGraph().FindObjectOfType<Fader>() == nullptr; }
    // A missing object is reported but does not stop the test; the returned origin avoids a null
    // dereference, and later checks at that point may then fail as well.
    Vector2 CentreOf(const char* name) {
        auto* object = backend.GetEngine().GetSceneGraph().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? Engine2D::RectTransform::Of(*object).ScreenRect().Center() : Vector2{};
    }
    void Click(Vector2 at) { driver.Click(at); }
    // The language in the file name, as in "launcher_en.png", keeps the two runs from overwriting
    // each other in a shared folder. That folder must exist already, since copy_file throws when
    // it cannot write there.
    SurfacePtr Screenshot(const std::string& name) {
        const auto file = scratch / (name + "_" + GetParam() + ".png");
        EXPECT_TRUE(backend.Window().SavePng(file));
        if (const char* folder = std::getenv("DOMINOES_TEST_SCREENSHOTS")) {
            std::filesystem::copy_file(file, std::filesystem::path(folder) / file.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return {IMG_Load(file.string().c_str()), SDL_FreeSurface};
    }
    static Rgb At(const SDL_Surface& surface, Vector2 point) { return SdlTestSupport::RgbAt(surface, point); }
    void Expect(const SDL_Surface& picture, const char* part, Vector2 point, bool (*looksRight)(const Rgb&)) {
        const Rgb c = At(picture, point);
        EXPECT_TRUE(looksRight(c)) << GetParam() << ": " << part << " at (" << point.x << ", " << point.y
                                   << ") is " << c[0] << ", " << c[1] << ", " << c[2];
    }
    // A missing object or label gives an empty string, so the caller's comparison fails with a
    // readable message instead of crashing.
    std::string TextOf(const char* name) {
        auto* object = backend.GetEngine().GetSceneGraph().Find(name);
        auto* label = object != nullptr ? object->GetComponentInChildren<MultilingualText>() : nullptr;
        return label != nullptr ? label->text() : std::string();
    }

    TestSupport::ScratchFolder scratch;
    ScopedMemoryStore store;
    // Declared after the store and before the driver, which takes the backend in its initialiser
    // and so must be built later and destroyed earlier.
    Engine2D::SdlBackend backend{SdlTestSupport::OffscreenOptions()};
    SdlTestSupport::WindowDriver driver{backend, patience};
    std::optional<ServicesBootstrap> platform;
};

TEST_P(ShellWindowTest, LauncherThenMenuThenTheSettingsSwitchedByTheMouse) {
    const bool english = std::string(GetParam()) == "en";
    backend.GetEngine().GetSceneManager().LoadScene(Dominoes::Scenes::LauncherScene::Name);
    Frame();
    Frame();
    const auto launcher = Screenshot("launcher");
    ASSERT_TRUE(launcher);
    const Vector2 logo = CentreOf("Logo");
    // Y grows downwards, so subtracting 145 moves the probe up from the logo's centre to the ring.
    Expect(*launcher, "the logo's gold ring", logo - Vector2{0.0F, 145.0F}, Gold);
    Expect(*launcher, "the backdrop", {40.0F, 900.0F}, Green);

    // The scene's name alone is not enough: a fader still on screen would tint the pixels about to
    // be checked.
    ASSERT_TRUE(FramesUntil([&] {
        return backend.GetEngine().GetSceneManager().ActiveSceneName() == Configs::SCENE_MENU && NoFade();
    }));
    const auto menu = Screenshot("menu");
    // The probes sit 120 pixels to the side of the buttons' centres, to read the button's own
    // colour and not its lettering.
    Expect(*menu, "the Draw button", CentreOf("DrawGame") + Vector2{-120.0F, 0.0F}, Green);
    Expect(*menu, "the locked Block button", CentreOf("BlockGameLock") + Vector2{120.0F, 0.0F}, Grey);
    EXPECT_EQ(TextOf("DrawGame"), english ? "Draw" : "Bốc");
    EXPECT_EQ(TextOf("AllFivesGameLock"), english ? "All Fives" : "Bội số năm");

    Click(CentreOf("SettingButton"));
    ASSERT_TRUE(
        FramesUntil([&] { return backend.GetEngine().GetSceneGraph().FindObjectOfType<SettingDialogV3>(); }));
    // The dialog is found as soon as it exists. These frames let it settle before positions are
    // read from it, or the probes and the click could miss.
    for (int frame = 0; frame < 20; ++frame) {
        Frame();
    }
    auto* dialog = backend.GetEngine().GetSceneGraph().FindObjectOfType<SettingDialogV3>();
    EXPECT_EQ(dialog->textTitle->text(), english ? "Settings" : "Cài đặt");
    // Kept for the click and for the probes before and after it, so the same spot is compared in
    // both states.
    const Vector2 sound = CentreOf("Sound");
    const auto open = Screenshot("settings");
    Expect(*open, "the dialog's panel", CentreOf("Panel") + Vector2{0.0F, -70.0F}, Ivory);
    Expect(*open, "the sound switch, on", sound + Vector2{0.0F, 30.0F}, Green);

    Click(sound);
    Frame();
    const auto off = Screenshot("sound_off");
    Expect(*off, "the sound switch, off", sound + Vector2{0.0F, 30.0F}, Grey);
    Expect(*off, "the music switch, still on", CentreOf("Music") + Vector2{0.0F, 30.0F}, Green);
    // The fallback is 1, so a setting that was never saved reads as on and fails; only a stored 0
    // passes.
    EXPECT_EQ(Engine2D::KeyValueStore::Current().GetInt(Prefs::sound, 1), 0);
}

// The rule texts are long: each must fit its dialog with the window's real fonts.
TEST_P(ShellWindowTest, EachModesRulesFitTheRuleDialog) {
    backend.GetEngine().GetSceneManager().LoadScene(Configs::SCENE_MENU);
    Frame();
    auto* canvas = backend.GetEngine().GetSceneGraph().FindObjectOfType<Engine2D::Canvas>();
    ASSERT_NE(canvas, nullptr);
    for (const auto mode :
         {GameConfigs::GameMode::Draw, GameConfigs::GameMode::Block, GameConfigs::GameMode::AllFives}) {
        // Set before the dialog is created, because neither Create nor Show is told the mode.
        DataManager::Instance()->matchInfo.mode = mode;
        RuleDialog* dialog = RuleDialog::Create();
        dialog->Show(*canvas, 0);
        Frame();
        Frame();
        const auto* text = dialog->textRule->GetComponent<Engine2D::Text>();
        // The height of the text's own rectangle, compared below with the height the wrapped lines
        // need.
        const float room = Engine2D::RectTransform::Of(*text->GetGameObject()).rect().height;
        // Without this check a missing text would pass, as an empty one fits anywhere.
        EXPECT_GT(text->Layout().lines.size(), 5U) << "the rules are there";
        EXPECT_LE(text->preferredHeight(), room) << GetParam() << ", mode " << static_cast<int>(mode);
        // One picture is enough, and saving one per mode under the same name would overwrite the
        // earlier ones.
        if (mode == GameConfigs::GameMode::AllFives) {
            const auto picture = Screenshot("rules");
            Expect(*picture, "the rule panel beside the text", CentreOf("Panel") + Vector2{-215.0F, 0.0F},
                   Ivory);
        }
        // Closes this dialog before the next mode opens its own, so that they do not pile up on
        // the canvas.
        dialog->OnGotItClicked();
        Frame();
    }
}

// Each page of the rating dialog has its own title, and each must stay on the title's one line.
TEST_P(ShellWindowTest, EachRatingPagesTitleFitsItsLine) {
    backend.GetEngine().GetSceneManager().LoadScene(Configs::SCENE_MENU);
    Frame();
    auto* canvas = backend.GetEngine().GetSceneGraph().FindObjectOfType<Engine2D::Canvas>();
    ASSERT_NE(canvas, nullptr);
    RatingDialogV2* dialog = RatingDialogV2::Create();
    dialog->Show(*canvas, 0);
    // The first step does nothing because the dialog opens on its first page. The order matters,
    // as the later presses act on the page the previous step left.
    const std::array<std::function<void()>, 3> pages{[] {}, [&] { dialog->OnRateButtonPressed(); },
                                                     [&] { dialog->OnSendButtonPressed(); }};
    for (const auto& turnPage : pages) {
        turnPage();
        Frame();
        Frame();
        const auto* title = dialog->titlelayer->GetComponent<Engine2D::Text>();
        // The rectangle is one line high, so a title that wraps in either language needs more than
        // this and fails.
        const float room = Engine2D::RectTransform::Of(*title->GetGameObject()).rect().height;
        EXPECT_LE(title->preferredHeight(), room) << GetParam() << ": \"" << title->text() << "\"";
    }
}

// Test names end in the language code. GoogleTest accepts only letters, digits and underscores
// there, so a code such as "pt-BR" would need converting.
INSTANTIATE_TEST_SUITE_P(Languages, ShellWindowTest, testing::Values("en", "vi"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace

// The settings dialog opened from the menu by a tap: its title and version, the two switches, each
// stored and applied the moment it is pressed (effects that still start but are silent, and music that
// comes back where it is without starting again), and the Facebook login entry.
#include "Data/Difficulty.h"
#include "Data/Prefs.h"
#include "Engine2D/Device.h"
#include "Engine2D/Ui/Image.h"
#include "Monetisation/FacebookAgent.h"
#include "UI/Dialog/SettingDialogV3.h"
#include "UI/MultilingualText.h"
#include "UI/SoundManager.h"
#include "support/ScriptedFacebookSdk.h"
#include "support/ShellHost.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::ShellHost;

// Runs the whole shell and reaches the dialog the way a player does. A test that needs stored
// settings writes them before OpenSettings, because that call launches the game and opens the
// dialog in one go.
class SettingDialogTest : public testing::Test {
protected:
    void OpenSettings() {
        ASSERT_TRUE(host.Launch());
        ASSERT_TRUE(host.Tap("SettingButton"));
        dialog = host.Engine().GetSceneGraph().FindObjectOfType<SettingDialogV3>();
        ASSERT_NE(dialog, nullptr);
        // Lets the dialog's opening play out on the virtual clock before a test taps anything in
        // it.
        host.headless.RunFor(0.2);
    }
    float EffectsVolume() const { return SoundManager::instance->efxSource->Volume(); }
    // Finds the first start of the menu music and asks the device for that voice's present state,
    // so volume changes made after the start are visible. The result is empty if the music was
    // never started.
    std::optional<Engine2D::SilentAudioDevice::VoiceState> Music() const {
        for (const auto& record : host.audio->Played()) {
            if (record.clip == MenuSceneController::MENU_MUSIC) {
                return host.audio->State(record.voice);
            }
        }
        return std::nullopt;
    }
    // Counts starts rather than playing voices, so a restart shows up as 2 even if the earlier
    // voice has ended.
    std::size_t MusicStarts() const {
        std::size_t starts = 0;
        for (const auto& record : host.audio->Played()) {
            starts += record.clip == MenuSceneController::MENU_MUSIC ? 1 : 0;
        }
        return starts;
    }

    ShellHost host;
    SettingDialogV3* dialog = nullptr;
};

// The opponent is chosen here: the switch shows the stored choice and each tap stores the next.
TEST_F(SettingDialogTest, TheOpponentSwitchShowsAndStoresTheChoice) {
    // Starting from Hard makes the first tap wrap round to Easy, and the second then moves on to
    // Normal.
    Dominoes::DifficultySetting::Set(Dominoes::Difficulty::Hard);
    OpenSettings();
    const auto* caption = host.Engine().GetSceneGraph().Find("Difficulty");
    ASSERT_NE(caption, nullptr);
    // The text is looked up again on each call, so it is the caption as it stands after the latest
    // tap.
    const auto shown = [&] { return caption->GetComponentInChildren<MultilingualText>()->text(); };
    EXPECT_EQ(shown(), "Hard");
    for (const auto& [stored, text] :
         {std::pair{Dominoes::Difficulty::Easy, "Easy"}, std::pair{Dominoes::Difficulty::Normal, "Normal"}}) {
        ASSERT_TRUE(host.Tap("Difficulty"));
        EXPECT_EQ(Dominoes::DifficultySetting::Get(), stored);
        EXPECT_EQ(shown(), text);
    }
}

TEST_F(SettingDialogTest, ShowsItsTitleTheVersionAndTheStoredSettings) {
    // Only the sound key is written. The music key stays unset and must read as on, which is why
    // music is expected to be 1 below.
    host.store->SetInt(Prefs::sound, 0);
    OpenSettings();
    EXPECT_EQ(dialog->textTitle->text(), "Settings");
    EXPECT_EQ(dialog->version->text(), "Version " + Engine2D::Device::AppVersion());
    EXPECT_EQ(dialog->sound, 0);
    EXPECT_EQ(dialog->music, 1);
    EXPECT_EQ(dialog->imgSound->sprite(), SettingDialogV3::SOUND_OFF);
    EXPECT_EQ(dialog->imgMusic->sprite(), SettingDialogV3::MUSIC_ON);
}

// Silenced effects still start, so the next one after switching back is heard.
TEST_F(SettingDialogTest, TheSoundSwitchSilencesEffectsAtOnceWithoutStoppingThem) {
    OpenSettings();
    ASSERT_TRUE(host.Tap("Sound"));
    EXPECT_EQ(host.store->GetInt(Prefs::sound), 0);
    EXPECT_EQ(dialog->imgSound->sprite(), SettingDialogV3::SOUND_OFF);
    EXPECT_FLOAT_EQ(EffectsVolume(), 0.0F);

    // The number of starts is taken after the switch was pressed, so the single extra record can
    // only come from the direct call on the next line.
    const auto played = host.audio->Played().size();
    SoundManager::instance->PlaySoundClick();
    ASSERT_EQ(host.audio->Played().size(), played + 1) << "the effect still starts";
    EXPECT_FLOAT_EQ(host.audio->Played().back().settings.volume, 0.0F);

    ASSERT_TRUE(host.Tap("Sound"));
    EXPECT_EQ(host.store->GetInt(Prefs::sound), 1);
    EXPECT_EQ(dialog->imgSound->sprite(), SettingDialogV3::SOUND_ON);
    SoundManager::instance->PlaySoundClick();
    // The volume belongs to each start, so this reads the newest record. The silent one before it
    // keeps its 0.
    EXPECT_FLOAT_EQ(host.audio->Played().back().settings.volume, 1.0F);
}

TEST_F(SettingDialogTest, MusicTurnedOnIsHeardAtOnceWithoutRestartingTheClip) {
    // Music is switched off before launch, so the clip has to start silent instead of being muted
    // later.
    host.store->SetInt(Prefs::music, 0);
    OpenSettings();
    ASSERT_TRUE(Music().has_value()) << "the menu music runs, silent";
    EXPECT_FLOAT_EQ(Music()->settings.volume, 0.0F);
    // The start time identifies this run of the clip. If the switch restarted the music, the time
    // compared below would differ.
    const double startedAt = Music()->startedAt;

    ASSERT_TRUE(host.Tap("Music"));
    EXPECT_EQ(host.store->GetInt(Prefs::music), 1);
    EXPECT_EQ(dialog->imgMusic->sprite(), SettingDialogV3::MUSIC_ON);
    ASSERT_TRUE(Music().has_value());
    EXPECT_FLOAT_EQ(Music()->settings.volume, 1.0F);
    // One start in total covers both the silent launch and the switch to on.
    EXPECT_EQ(MusicStarts(), 1U);
    EXPECT_DOUBLE_EQ(Music()->startedAt, startedAt);

    ASSERT_TRUE(host.Tap("Music"));
    EXPECT_EQ(host.store->GetInt(Prefs::music), 0);
    // Turning the music off again only lowers the volume. The voice must still exist for this read
    // to work.
    EXPECT_FLOAT_EQ(Music()->settings.volume, 0.0F);
}

TEST_F(SettingDialogTest, EverySwitchPressClicksAndTheCloseButtonCloses) {
    OpenSettings();
    const auto clicks = [&] {
        std::size_t count = 0;
        for (const auto& record : host.audio->Played()) {
            count += record.clip == "Sound/click" ? 1 : 0;
        }
        return count;
    };
    // Taken once the dialog is open, so clicks made on the way there are not counted.
    const auto before = clicks();
    ASSERT_TRUE(host.Tap("Music"));
    EXPECT_EQ(clicks(), before + 1);
    ASSERT_TRUE(host.Tap("Close"));
    // Gives the closing time to finish, since the dialog is looked up in the scene graph and must
    // be gone from it.
    host.headless.RunFor(0.2);
    EXPECT_EQ(host.Engine().GetSceneGraph().FindObjectOfType<SettingDialogV3>(), nullptr);
}

// Adds a scripted SDK to the settings fixture. A login stays open until the test calls one of the
// Answer methods, so a test decides when, and whether, the reply comes.
class SettingFacebookTest : public SettingDialogTest {
protected:
    SettingFacebookTest() {
        // The sdk member has its initial value before this body runs. It must be handed over
        // before Initialize, which is the agent's first use of it here.
        Dominoes::FacebookAgent::SetSdk(sdk);
        Dominoes::FacebookAgent::instance().Initialize();
    }
    ~SettingFacebookTest() override {
        // The agent is a singleton that outlives the fixture, so its login state and SDK are
        // dropped here. This runs before the base class destroys the host.
        Dominoes::FacebookAgent::instance().Reset();
        Dominoes::FacebookAgent::SetSdk(nullptr);
    }
    std::string Caption() {
        auto* entry = host.Engine().GetSceneGraph().Find("Facebook");
        // A missing entry gives "(none)", so a test fails on a readable comparison instead of on a
        // null pointer.
        return entry != nullptr ? entry->GetComponentInChildren<MultilingualText>()->text() : "(none)";
    }
    bool LoggedIn() const { return Dominoes::FacebookAgent::instance().isLogedIn(); }

    std::shared_ptr<TestSupport::ScriptedFacebookSdk> sdk =
        std::make_shared<TestSupport::ScriptedFacebookSdk>();
};

TEST_F(SettingFacebookTest, TheEntryLogsInAndOutAndItsCaptionSaysWhatAPressWillDo) {
    OpenSettings();
    EXPECT_EQ(Caption(), "Log in with Facebook");

    ASSERT_TRUE(host.Tap("Facebook"));
    ASSERT_EQ(sdk->logins, 1);
    // The second field is true for a cancelled login. The agent must stay logged out, and the
    // entry must offer the login again.
    sdk->Answer(Native::FacebookLoginResult{"", true, "{}"});
    EXPECT_FALSE(LoggedIn());
    EXPECT_EQ(Caption(), "Log in with Facebook") << "a cancelled login changes nothing";

    // The second tap must reach the SDK as a new login, so the cancelled one may not leave the
    // agent waiting.
    ASSERT_TRUE(host.Tap("Facebook"));
    ASSERT_EQ(sdk->logins, 2);
    sdk->AnswerLoggedIn("42");
    EXPECT_TRUE(LoggedIn());
    EXPECT_EQ(Caption(), "Log out");

    ASSERT_TRUE(host.Tap("Facebook"));
    EXPECT_EQ(sdk->logouts, 1);
    EXPECT_FALSE(LoggedIn());
    EXPECT_EQ(Caption(), "Log in with Facebook");
}

TEST_F(SettingFacebookTest, ALoggedInPlayerSeesLogOutAndALateAnswerAfterTheDialogClosedIsHarmless) {
    // With a token already in the SDK and an answer that is not cancelled, the agent is logged in
    // before the dialog exists. The caption therefore has to come from the agent's state when the
    // dialog opens.
    sdk->token = Native::FacebookAccessToken{"t", "7"};
    Dominoes::FacebookAgent::instance().LogIn();
    sdk->Answer(Native::FacebookLoginResult{"", false, "{}"});
    ASSERT_TRUE(LoggedIn());
    OpenSettings();
    EXPECT_EQ(Caption(), "Log out");
    ASSERT_TRUE(host.Tap("Facebook"));
    ASSERT_FALSE(LoggedIn());

    // The tap above logged out, so this one starts a login. It is left unanswered while the dialog
    // closes.
    ASSERT_TRUE(host.Tap("Facebook"));
    ASSERT_TRUE(host.Tap("Close"));
    host.headless.RunFor(0.2);
    ASSERT_EQ(host.Engine().GetSceneGraph().FindObjectOfType<SettingDialogV3>(), nullptr);
    // The answer arrives when there is no dialog left to update. The agent must still take it.
    sdk->AnswerLoggedIn("7");
    EXPECT_TRUE(LoggedIn()) << "the login the player asked for still counts";
}

} // namespace

// The player's Facebook picture on his seat panel: downloaded once he is logged in, the generated avatar
// back at logout, and left alone when the picture cannot be had.
#include "UI/FacebookAvatar.h"

#include "Data/BuildSettings.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Log.h"
#include "Engine2D/Sdl/SdlPictureDecoder.h"
#include "Engine2D/SpritePictures.h"
#include "Engine2D/Ui/Image.h"
#include "Monetisation/DownloadHelper.h"
#include "Monetisation/FacebookAgent.h"
#include "UI/PlayerProfileController.h"
#include "support/LocalHttpsServer.h"
#include "support/OpenTable.h"
#include "support/PictureDownloads.h"
#include "support/ScopedMemoryStore.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

using Dominoes::FacebookAgent;
using TestSupport::LocalHttpsServer;

// Logs in as the user the test names, at once.
class InstantSdk final : public Native::IFacebookSdk {
public:
    explicit InstantSdk(std::string user) : _user(std::move(user)) {}
    // The flag is set before the callback, which runs inside this call and may already ask
    // IsInitialized.
    void Init(std::function<void()> done) override {
        _initialized = true;
        done();
    }
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override {}
    // Stores the token before calling the handler, so a handler that reads CurrentAccessToken
    // finds the user. The requested permissions are ignored.
    void LogInWithReadPermissions(const std::vector<std::string>&, LoginHandler handler) override {
        _token = Native::FacebookAccessToken{"t", _user};
        handler(Native::FacebookLoginResult{"", false, "{}"});
    }
    void LogOut() override { _token.reset(); }
    bool IsLoggedIn() const override { return _token.has_value(); }
    std::optional<Native::FacebookAccessToken> CurrentAccessToken() const override { return _token; }

private:
    std::string _user;
    bool _initialized = false;
    // Empty means logged out; IsLoggedIn is derived from it, so the two cannot disagree.
    std::optional<Native::FacebookAccessToken> _token;
};

class FacebookAvatarTest : public ::testing::Test {
protected:
    // Settings and download limits are in place before the helper is reopened and the table is
    // built, so the first picture request already goes to the local server.
    FacebookAvatarTest() {
        Dominoes::BuildSettings::SetCurrent(
            std::make_shared<const Dominoes::BuildSettings>(Dominoes::BuildSettings::FromJson(
                Engine2D::Json{{"facebook_graph_host", server.Url("").substr(8)}})));
        Engine2D::PictureDownloadLimits limits;
        // Lets the downloader accept the certificate the local server presents.
        limits.certificateFile = server.CertificateFile().string();
        Dominoes::DownloadHelper::Configure(Engine2D::SdlPictureDecoder::Decode, limits);
        Singleton<Dominoes::DownloadHelper>::Reopen();
        TestSupport::OpenTable(headless, GameConfigs::GameMode::Draw, 3);
        headless.Step();
        // The image belongs to the scene, so this pointer is good only while the engine keeps the
        // table.
        avatar = headless.GetEngine()
                     .GetSceneGraph()
                     .FindObjectOfType<Dominoes::UI::FacebookAvatar>()
                     ->panel->playerAvatar;
    }
    // Undoes the process-wide settings so the next test starts without them. The body runs before
    // members are destroyed, so server and engine still exist while the agent is reset.
    ~FacebookAvatarTest() override {
        FacebookAgent::instance().Reset();
        FacebookAgent::SetSdk(nullptr);
        Dominoes::DownloadHelper::Configure({});
        Dominoes::BuildSettings::SetCurrent(nullptr);
    }
    // The SDK must be set before Initialize, and that must precede LogIn. InstantSdk answers at
    // once, so the login is complete on return, while the picture still has to arrive over later
    // frames.
    void LogInAs(const std::string& user) {
        FacebookAgent::SetSdk(std::make_shared<InstantSdk>(user));
        FacebookAgent::instance().Initialize();
        FacebookAgent::instance().LogIn();
    }
    // Comes before the server, which takes its path on construction.
    TestSupport::ScratchFolder folder;
    LocalHttpsServer server{
        folder.Path(), [](const std::string& path) {
            // Searching backwards from position 0 makes this a prefix test, so further query
            // parameters may follow. User 1234 gets a 150 by 150 picture; 5678 falls through to
            // the 404.
            return path.rfind("/1234/picture?height=150&width=150", 0) == 0
                       ? LocalHttpsServer::Response{200, TestSupport::PngBytes(150, 150, {30, 90, 200, 255}),
                                                    "", 0.0}
                       : LocalHttpsServer::Response{404, "", "", 0.0};
        }};
    Engine2D::ScopedLogCapture log;
    ScopedMemoryStore store;
    Engine2D::Headless headless;
    Engine2D::Image* avatar = nullptr;
};

TEST_F(FacebookAvatarTest, ALoggedInPlayerSeesHisPictureUntilHeLogsOut) {
    const std::string generated = avatar->sprite();
    LogInAs("1234");
    // The download finishes some frames after login, so the test waits for the sprite name to
    // change.
    ASSERT_TRUE(TestSupport::FramesUntil(headless, [&] { return avatar->sprite() != generated; }));
    EXPECT_EQ(avatar->sprite(), "Runtime/Facebook/1234");
    EXPECT_EQ(Engine2D::SpritePictures::PixelSize(avatar->sprite()).x, 150.0F);
    FacebookAgent::instance().LogOut();
    // No frame runs after LogOut, so the generated avatar has to be back by the time that call
    // returns.
    EXPECT_EQ(avatar->sprite(), generated);
}

TEST_F(FacebookAvatarTest, APictureThatCannotBeHadLeavesTheGeneratedAvatar) {
    const std::string generated = avatar->sprite();
    LogInAs("5678");
    // Waits for the failure message because an unchanged sprite would pass immediately, before the
    // download had been answered.
    ASSERT_TRUE(
        TestSupport::FramesUntil(headless, [&] { return log->Contains("A picture download failed"); }));
    EXPECT_EQ(avatar->sprite(), generated);
}

} // namespace

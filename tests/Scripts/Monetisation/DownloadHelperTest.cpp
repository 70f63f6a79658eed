// Picture downloads against a local HTTPS server whose certificate only this test trusts: what arrives,
// what fails like a network error, and the one waiting callback per address with its cache.
#include "Monetisation/DownloadHelper.h"

#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Log.h"
#include "Engine2D/Sdl/SdlPictureDecoder.h"
#include "support/LocalHttpsServer.h"
#include "support/PictureDownloads.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

using Dominoes::DownloadHelper;
using TestSupport::LocalHttpsServer;
using Picture = std::shared_ptr<const Engine2D::WebPicture>;

// 256 KiB. The oversized answer below is built as four times this, so it stays too large if the
// limit is changed.
constexpr std::size_t MAX_BYTES = 256U * 1024U;
constexpr std::int32_t MAX_SIDE = 512;
// The red, green and blue values all differ, so a decoder that swaps channels is caught by the
// pixel checks.
constexpr SDL_Color RED{200, 40, 10, 255};

// The server, the headless engine and the log capture are set up afresh for each test, while
// `DownloadHelper` is a singleton that is configured and reopened around them. Downloads finish on
// a thread of their own, so tests pump frames with `FramesUntil` until the callback has been
// heard.
class DownloadHelperTest : public ::testing::Test {
protected:
    // The half-second limit is far below the three seconds the slow picture takes, so that case
    // times out without a long wait. The certificate file comes from the running server; without
    // it the HTTPS connections would not be trusted. `Reopen` follows `Configure`, so the helper
    // that tests fetch is opened with the settings already in place.
    DownloadHelperTest() {
        Engine2D::PictureDownloadLimits limits;
        limits.timeoutSeconds = 0.5;
        limits.maxBytes = MAX_BYTES;
        limits.maxDimension = MAX_SIDE;
        limits.certificateFile = server.CertificateFile().string();
        DownloadHelper::Configure(Engine2D::SdlPictureDecoder::Decode, limits);
        Singleton<DownloadHelper>::Reopen();
    }
    ~DownloadHelperTest() override { DownloadHelper::Configure({}); }

    // Maps a path to a status, a body, a redirect target and a delay in seconds. Unknown paths get
    // a 404, which the not-found case relies on.
    static LocalHttpsServer::Response Answer(const std::string& path) {
        if (path == "/avatar.png") {
            return {200, TestSupport::PngBytes(4, 3, RED), "", 0.0};
        }
        if (path == "/slow.png") {
            return {200, TestSupport::PngBytes(4, 3, RED), "", 3.0};
        }
        // 4 times 256 KiB is 1 MiB of plain text, yet the case expects the size message and not
        // the one about the format, so the size limit has to act before decoding.
        if (path == "/huge.png") {
            return {200, std::string(MAX_BYTES * 4, 'x'), "", 0.0};
        }
        // 1024 by 1 pixels: twice the permitted width, but only 4096 bytes even uncompressed, so
        // the byte limit cannot be what refuses it.
        if (path == "/wide.png") {
            return {200, TestSupport::PngBytes(MAX_SIDE * 2, 1, RED), "", 0.0};
        }
        if (path == "/text") {
            return {200, "these are not the pixels you are looking for", "", 0.0};
        }
        return {404, "no such picture", "", 0.0};
    }
    // Frames with short real pauses, for the download thread, until `done` or ten real seconds.
    TestSupport::ScratchFolder folder;
    // `folder` is declared first because the server is given its path while being built. The
    // redirect is answered here and not in `Answer`, which is static and cannot ask the server for
    // its plain address. Reading `server` inside the lambda is fine because it runs only when a
    // request comes in.
    LocalHttpsServer server{
        folder.Path(), [this](const std::string& path) {
            if (path == "/to-plain-http") {
                return LocalHttpsServer::Response{302, "", server.PlainUrl("/avatar.png"), 0.0};
            }
            return Answer(path);
        }};
    Engine2D::Headless headless;
    Engine2D::ScopedLogCapture log;
};

// A path beginning with "http:" asks for the plain HTTP address of what follows it. `logLine` is
// looked for only when the picture is not expected to arrive.
struct DownloadCase {
    const char* name;
    const char* path;
    bool arrives;
    const char* logLine;
};

class DownloadOutcomeTest : public DownloadHelperTest, public ::testing::WithParamInterface<DownloadCase> {};

TEST_P(DownloadOutcomeTest, OnlyABoundedHttpsPictureArrivesAndEveryFailureAnswersWithNoPicture) {
    const auto& c = GetParam();
    const std::string path = c.path;
    // `rfind` with position 0 tests for a prefix. For "http:/avatar.png" the first five characters
    // are cut off and "/avatar.png" is requested from the plain address.
    const std::string url = path.rfind("http:", 0) == 0 ? server.PlainUrl(path.substr(5)) : server.Url(path);
    std::vector<Picture> answers;
    DownloadHelper::Instance()->Download(url,
                                         [&](Picture picture) { answers.push_back(std::move(picture)); });
    ASSERT_TRUE(TestSupport::FramesUntil(headless, [&] { return !answers.empty(); }))
        << "every download ends";
    ASSERT_EQ(answers.size(), 1U);
    if (c.arrives) {
        ASSERT_NE(answers[0], nullptr);
        EXPECT_EQ(answers[0]->width, 4);
        EXPECT_EQ(answers[0]->height, 3);
        // The first two bytes are the red and green of the served colour, which shows that the
        // pixels arrive in RGBA order.
        EXPECT_EQ(answers[0]->rgba[0], 200);
        EXPECT_EQ(answers[0]->rgba[1], 40);
        EXPECT_TRUE(DownloadHelper::Instance()->IsCached(url));
    } else {
        // A failure still calls back, with a null picture, so a caller that waits is released. The
        // address is not cached, which leaves a later call free to try again.
        EXPECT_EQ(answers[0], nullptr);
        EXPECT_FALSE(DownloadHelper::Instance()->IsCached(url));
        EXPECT_TRUE(log->Contains("A picture download failed")) << c.name;
        EXPECT_TRUE(log->Contains(c.logLine)) << c.name;
    }
}

// The log texts are fragments: "imed out" matches with either a capital or a small t. The redirect
// case starts at an https address and fails only because it is sent on to a plain one.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, DownloadOutcomeTest,
    ::testing::Values(DownloadCase{"Picture", "/avatar.png", true, ""},
                      DownloadCase{"NotFound", "/missing.png", false, "404"},
                      DownloadCase{"PastTheTimeOut", "/slow.png", false, "imed out"},
                      DownloadCase{"TooLarge", "/huge.png", false, "larger than"},
                      DownloadCase{"TooWide", "/wide.png", false, "more than 512 a side"},
                      DownloadCase{"NotAPicture", "/text", false, "not a PNG or JPEG"},
                      DownloadCase{"PlainHttp", "http:/avatar.png", false, "Only https"},
                      DownloadCase{"RedirectToPlainHttp", "/to-plain-http", false, "http"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloadHelperTest, APlainHttpAddressIsNeverRequested) {
    bool answered = false;
    DownloadHelper::Instance()->Download(server.PlainUrl("/avatar.png"), [&](Picture) { answered = true; });
    ASSERT_TRUE(TestSupport::FramesUntil(headless, [&] { return answered; }));
    // The callback does run, but the server has counted no request, so the address was refused
    // before any connection was made.
    EXPECT_EQ(server.Requests(), 0);
}

TEST_F(DownloadHelperTest, TheLastCallbackForAnAddressHearsEveryDownloadAndACachedOneAnswersAtOnce) {
    const auto url = server.Url("/avatar.png");
    int first = 0;
    int second = 0;
    auto* helper = DownloadHelper::Instance();
    // Both calls are made before the first picture arrives, so each sends its own request. The
    // second callback takes the place of the first for this address and is told of both pictures,
    // which is why the wait is for a count of 2.
    helper->Download(url, [&](Picture) { ++first; });
    helper->Download(url, [&](Picture picture) { second += picture != nullptr ? 1 : 0; });
    ASSERT_TRUE(TestSupport::FramesUntil(headless, [&] { return second == 2; }));
    EXPECT_EQ(first, 0) << "replaced before its picture came";
    EXPECT_EQ(server.Requests(), 2);

    int third = 0;
    // No frame runs between this call and the check, so a cached picture is delivered inside
    // `Download` itself.
    helper->Download(url, [&](Picture picture) { third += picture != nullptr ? 1 : 0; });
    EXPECT_EQ(third, 1) << "from the cache, at once";
    EXPECT_EQ(server.Requests(), 2) << "without a request";
    helper->Download(url, {});
    EXPECT_EQ(third, 1) << "a call without a callback is ignored";
}

} // namespace

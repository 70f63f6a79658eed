// The desktop native side through the package: its worker thread, platform answers and the silent host.
#include "Native/FileDigests.h"
#include "Native/ReachabilityProbe.h"
#include "Native/Sha1.h"
#include "Runtime/Core/Platform.h"
#include "Runtime/Core/PluginManager.h"
#include "Runtime/Core/Thread.h"
#include "support/OvraTestHost.h"

#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Native::NativeSideKind;

// A listening socket on an ephemeral port of the loopback interface.
class LocalListener {
public:
    // Port 0 in the zeroed address makes the kernel pick a free port, so test processes running
    // side by side cannot collide. A listening socket completes incoming connections through its
    // backlog, which is why nothing here calls accept.
    LocalListener() : _fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(_fd, 4);
        // The length goes in as the size of the buffer and comes back as the size of the address.
        // The port can be read only after the bind, which is where the kernel assigns it.
        socklen_t length = sizeof(address);
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        // The port arrives in network byte order. Port 8080 is stored as the bytes 1F 90, which a
        // little-endian machine would read as 36895 without the swap.
        _port = ntohs(address.sin_port);
    }
    ~LocalListener() { Close(); }
    void Close() {
        if (_fd >= 0) {
            ::close(_fd);
            // Forgetting the descriptor lets the destructor run after an explicit Close. A second
            // close on the old number could hit a descriptor opened elsewhere in the meantime.
            _fd = -1;
        }
    }
    std::string Host() const { return "127.0.0.1:" + std::to_string(_port); }

private:
    int _fd;
    int _port = 0;
};

TEST(Sha1Test, KnownDigests) {
    // The lengths matter: the empty text is padding alone, three bytes fit in one block, and the
    // 56-byte text spills into a second one, because 56 bytes, one padding byte and the 8-byte
    // length make 65 and a block holds 64.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(Native::Sha1::Hex(text), digest) << text;
    }
}

// A file is read a block at a time and a message may arrive in pieces: neither may change the digest.
TEST(Sha1Test, PiecesAndFilesGiveTheDigestOfTheWhole) {
    const std::string million(1'000'000, 'a');
    const std::string digest = "34aa973cd4c4daa4f61eeb2bdbad27316534016f";
    // The sizes sit around the 64-byte block. 55 is the longest message whose padding still fits
    // in the same block, 63 and 65 make the pieces drift across block borders, and 4096 hands over
    // many blocks at once.
    for (const std::size_t piece : {1U, 55U, 63U, 64U, 65U, 4096U}) {
        Native::Sha1 sha;
        // The last piece may be short, since substr stops at the end of the text: with pieces of
        // 4096 the 245th starts at 999,424 and holds 576 bytes.
        for (std::size_t at = 0; at < million.size(); at += piece) {
            sha.Update(std::string_view(million).substr(at, piece));
        }
        EXPECT_EQ(sha.HexDigest(), digest) << "in pieces of " << piece;
    }
    // The process id keeps test processes that run at the same time off each other's file.
    const auto path = std::filesystem::temp_directory_path() / ("sha1-file-" + std::to_string(::getpid()));
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read back.
    std::ofstream(path, std::ios::binary) << million;
    EXPECT_EQ(Native::Sha1::HexOfFile(path.string()), digest);
    std::filesystem::remove(path);
}

// Kept digests answer for the file as it is now: a file rewritten in place, replaced or removed is read
// again.
TEST(FileDigestsTest, AKeptDigestFollowsTheFile) {
    const auto path = std::filesystem::temp_directory_path() / ("file-digests-" + std::to_string(::getpid()));
    // Opening truncates the file in place, and the temporary stream closes it before the next
    // digest is asked for.
    const auto write = [&](const std::string& text) { std::ofstream(path, std::ios::binary) << text; };
    const auto digest = [&] { return Native::FileDigests::HexOf(path.string()); };
    write("abc");
    EXPECT_EQ(digest(), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // Asked again with the file untouched, the answer must stay the same.
    EXPECT_EQ(digest(), "a9993e364706816aba3e25717850c26c9cd0d89d");
    write("abcd");
    EXPECT_EQ(digest(), Native::Sha1::Hex("abcd")) << "rewritten in place, longer";
    const auto other = path.string() + ".new";
    std::ofstream(other, std::ios::binary) << "abce";
    // The rename puts another file under the same name. Both texts are four bytes long, so the
    // size alone cannot reveal the change.
    std::filesystem::rename(other, path);
    EXPECT_EQ(digest(), Native::Sha1::Hex("abce")) << "replaced by a file of the same size";
    std::filesystem::remove(path);
    // A removed file gives no value rather than the digest last kept for its path.
    EXPECT_EQ(digest(), std::nullopt);
}

TEST(NativeSideTest, TheSettingNamesTheNativeSide) {
    EXPECT_EQ(Native::NativeSide::ParseKind("desktop"), NativeSideKind::Desktop);
    EXPECT_EQ(Native::NativeSide::ParseKind("none"), NativeSideKind::None);
    // Names are matched with their case, and an unknown one gives no value instead of falling back
    // to a default.
    EXPECT_EQ(Native::NativeSide::ParseKind("Desktop"), std::nullopt);
}

TEST(NativeSideTest, EventsArriveFromTheWorkerThreadAndAreHandledOnTheMainThread) {
    OvraTest::OvraTestHost host;
    // The vector needs no lock because the handler runs on the thread that steps the frames, which
    // is what the test goes on to check.
    std::vector<std::int32_t> handledOn;
    Ovra::PluginManager::Bridge()->RegisterHandler(
        [&](const std::string&) { handledOn.push_back(Ovra::Internal::Thread::GetCurrentThreadId()); },
        "AdMobInterstitialAd_onLoaded_x");
    host.native.Desktop()->Send("AdMobInterstitialAd_onLoaded_x", "");
    // The message is handled only while frames run. The assertion also guards the front() below,
    // which is undefined on an empty vector.
    ASSERT_TRUE(host.FramesUntil([&] { return !handledOn.empty(); }));
    EXPECT_EQ(handledOn.front(), Ovra::Internal::Thread::MainThreadId());
    // The worker's id is a std::thread::id and not the package's integer id, so it is compared
    // with the id of the thread running the test.
    EXPECT_NE(host.native.Desktop()->WorkerThreadId(), std::this_thread::get_id());
    EXPECT_EQ(host.native.Recorder()->Count("callCpp", "AdMobInterstitialAd_onLoaded_x"), 1u);
}

// Worked out when asked, or from the start on a thread of its own: the same signature either way.
TEST(NativeSideTest, TheSignatureIsTheProgramFileDigestOrNothing) {
    const auto path =
        std::filesystem::temp_directory_path() / ("ovra-signature-" + std::to_string(::getpid()));
    for (const bool early : {false, true}) {
        // The file has to exist before the host is built, because the early variant may read it as
        // soon as the host starts.
        std::ofstream(path) << "abc";
        {
            OvraTest::OvraTestHost host(NativeSideKind::Desktop,
                                        Native::DesktopOptions{path.string(), {}, early});
            EXPECT_EQ(Ovra::Platform::GetSha1Signature(), "a9993e364706816aba3e25717850c26c9cd0d89d")
                << early;
        }
        std::filesystem::remove(path);
        // A new host is needed after the removal, so that no signature worked out by the first one
        // can answer. The missing file then gives an empty string, not an error.
        OvraTest::OvraTestHost host(NativeSideKind::Desktop,
                                    Native::DesktopOptions{path.string(), {}, early});
        EXPECT_EQ(Ovra::Platform::GetSha1Signature(), "") << early;
    }
}

TEST(NativeSideTest, TheViewSizeIsTheWindowsInPixels) {
    // The first option is the program file and the second is asked for the window's size, so the
    // test needs no real window.
    OvraTest::OvraTestHost host(NativeSideKind::Desktop, {"/proc/self/exe", [] {
                                                              return Ovra::Internal::ViewSize{540, 960};
                                                          }});
    const auto size = Ovra::Platform::GetViewSize();
    EXPECT_EQ(size.width, 540);
    EXPECT_EQ(size.height, 960);
}

TEST(NativeSideTest, TheConnectionTestReallyConnects) {
    OvraTest::OvraTestHost host;
    LocalListener listener;
    auto open = Ovra::Platform::TestConnection(listener.Host(), 2.0f);
    // The answer comes back asynchronously, so frames must run until the task completes. Result is
    // read only after that.
    ASSERT_TRUE(host.FramesUntil([&] { return open.IsCompleted(); }));
    EXPECT_TRUE(open.Result());
    const std::string closedHost = listener.Host();
    // With the listener gone nothing accepts on that port, so the same address that just answered
    // must now fail.
    listener.Close();
    EXPECT_FALSE(Native::ReachabilityProbe::Test(closedHost, 0.5));
    // A port without a host name is a plain false, not an exception.
    EXPECT_FALSE(Native::ReachabilityProbe::Test(":80", 0.5));
}

TEST(NativeSideTest, AHostWithoutNativeSideAnswersEmptyAndSendsNothing) {
    OvraTest::OvraTestHost host(NativeSideKind::None);
    EXPECT_EQ(Ovra::Platform::GetSha1Signature(), "");
    EXPECT_EQ(Ovra::Platform::GetViewSize().width, 0);
    auto test = Ovra::Platform::TestConnection("probe.example", 0.2f);
    // One frame as long as the 0.2 second limit is enough to complete the task with false.
    host.Frame(0.2);
    ASSERT_TRUE(test.IsCompleted());
    EXPECT_FALSE(test.Result());
    // No message came in for the test, so the false above was not a reply from a native side.
    EXPECT_EQ(host.native.Recorder()->Count("callCpp", "Platform_testConnection0"), 0u);
}

} // namespace

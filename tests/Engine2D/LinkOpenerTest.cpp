// Links: only https: and mailto: get through, and the handler receives the link as one argument.
#include "Engine2D/Log.h"
#include "Engine2D/RecordingLinkOpener.h"
#include "Engine2D/XdgLinkOpener.h"
#include "support/ScratchFolder.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace {

using Engine2D::LogLevel;
using Engine2D::RecordingLinkOpener;
using Engine2D::ScopedLogCapture;

TEST(LinkOpener, RefusesEverySchemeButHttpsAndMailtoWithALogLine) {
    // The check is made on the very start of the link, so a leading space or dash refuses an
    // otherwise good address, and "https:" with nothing behind it is refused too. The last entry
    // is given an explicit length, because a string built from the bare literal would end at its
    // embedded zero byte.
    const std::vector<std::string> refused = {"file:///etc/passwd",
                                              "javascript:alert(1)",
                                              "http://example.com",
                                              "JavaScript:alert(1)",
                                              "https:",
                                              "",
                                              " https://example.com",
                                              "-https://example.com",
                                              "ftp://example.com",
                                              std::string("https://example.com\0;rm -rf ~", 28)};
    ScopedLogCapture log;
    RecordingLinkOpener opener;
    for (const auto& url : refused) {
        EXPECT_FALSE(opener.Open(url)) << url;
    }
    EXPECT_TRUE(opener.Links().empty());
    // One warning for each refused link, so none is dropped silently.
    EXPECT_EQ(log->Count(LogLevel::Warning, "Refused to open the link"), refused.size());
}

TEST(LinkOpener, PassesAllowedLinksUnchangedWhateverTheyContain) {
    // The scheme is compared without regard to case. Spaces, quotes and shell characters behind it
    // are no reason to refuse, and the opener must not escape or rewrite them.
    const std::vector<std::string> allowed = {
        "https://play.example.com/store/apps/details?id=a&b=c", "HTTPS://EXAMPLE.COM",
        "mailto:support@example.com?subject=Hi there", "https://example.com/$(reboot);`id`|cat>x \"'"};
    ScopedLogCapture log;
    RecordingLinkOpener opener;
    for (const auto& url : allowed) {
        EXPECT_TRUE(opener.Open(url)) << url;
    }
    EXPECT_EQ(opener.Links(), allowed);
}

// A stand-in handler that writes how many arguments it got and the first one, then signals it is done.
std::filesystem::path WriteArgumentRecorder(const TestSupport::ScratchFolder& folder) {
    const auto script = folder / "record-arguments";
    // The script writes to a temporary name and renames it when complete, so the file the test
    // waits for never appears half written. The stream closes with the statement; on Linux a file
    // still open for writing cannot be executed.
    std::ofstream(script)
        << "#!/bin/sh\nprintf '%s\\n%s\\n' \"$#\" \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

TEST(XdgLinkOpener, StartsTheHandlerWithTheLinkAsItsOnlyArgument) {
    TestSupport::ScratchFolder folder;
    const auto script = WriteArgumentRecorder(folder);
    // If a shell ever read this link, the space would split it, ";touch" would create the file
    // "injected" and "$(id)" would be replaced by its output.
    const std::string url = "https://example.com/a b;touch " + (folder / "injected").string() + "&$(id)";
    ScopedLogCapture log;
    Engine2D::XdgLinkOpener opener(script.string());
    ASSERT_TRUE(opener.Open(url));

    const auto output = folder / "record-arguments.out";
    // The handler runs as a separate process and may finish after Open returns, so the test polls
    // every 10 ms for at most about 10 seconds.
    for (int wait = 0; wait < 1000 && !std::filesystem::exists(output); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(output);
    std::stringstream recorded;
    recorded << in.rdbuf();
    // The first recorded line is the argument count and the second the argument itself: one
    // argument, byte for byte the link.
    EXPECT_EQ(recorded.str(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "injected"));
}

TEST(XdgLinkOpener, AMissingHandlerIsAFailureNotASuccess) {
    ScopedLogCapture log;
    Engine2D::XdgLinkOpener opener("dominoes-no-such-link-handler");
    // The link is an allowed one, so false can only come from the handler that could not be
    // started. That failure has to reach the caller, and the log names the missing program.
    EXPECT_FALSE(opener.Open("https://example.com"));
    EXPECT_EQ(log->Count(LogLevel::Error, "dominoes-no-such-link-handler"), 1U);
}

} // namespace

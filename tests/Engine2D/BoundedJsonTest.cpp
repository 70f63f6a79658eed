// The bounds on outside JSON: depth counted outside strings, size, and refusal reasons.
#include "Engine2D/BoundedJson.h"

#include "Engine2D/Json.h"
#include "Engine2D/Log.h"
#include "support/ScratchFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using Engine2D::BoundedJson;

// Each refusal is matched as a fragment of the problem text, so the surrounding wording can change
// without breaking the table.
TEST(BoundedJson, RefusesTextPastItsBoundsOrNotJsonAndSaysWhy) {
    struct Case {
        std::string text;
        BoundedJson::Bounds bounds;
        const char* refusal; // null: accepted
    };
    // Bounds are bytes, then levels, and both are inclusive: 100 bytes pass a bound of 100 and 101
    // do not. In the fourth case the real depth is 1; the escaped quote must not end its string,
    // or the four brackets after it would count and exceed 2. "7e522" is well-formed but too large
    // for a double, and \xc3\x28 is not valid UTF-8, yet both are reported as "not JSON".
    const Case cases[] = {
        {"[[[1]]]", {64, 3}, nullptr},
        {"[[[[1]]]]", {64, 3}, "nested deeper than 3 levels"},
        {R"({"a":{"b":[]}})", {64, 3}, nullptr},
        {R"(["[[[[", "{{{{\"[[[["])", {64, 2}, nullptr},
        {std::string(100, ' ') + "1", {100, 3}, "longer than 100 bytes"},
        {std::string(99, ' ') + "1", {100, 3}, nullptr},
        {"7e522", {}, "not JSON"},
        {"{\"a\": \"\xc3\x28\"}", {}, "not JSON"},
        {"", {}, "not JSON"},
        {std::string(200000, '[') + std::string(200000, ']'), {}, "nested deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        std::string problem;
        const auto document = BoundedJson::Parse<Engine2D::Json>(c.text, &problem, c.bounds);
        EXPECT_EQ(document.has_value(), c.refusal == nullptr) << c.text.substr(0, 40);
        if (c.refusal != nullptr) {
            EXPECT_NE(problem.find(c.refusal), std::string::npos) << problem;
        }
    }
    Engine2D::ScopedLogCapture log;
    // Read has no problem argument: the reason goes to the log, and the label passed here becomes
    // the start of that line.
    EXPECT_FALSE(BoundedJson::Read<Engine2D::Json>("{", "The stored record \"k\""));
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Warning, "The stored record \"k\" is refused: it is not JSON"),
              1U);
}

TEST(BoundedJson, ReadsAFileOnlyWithinItsBound) {
    TestSupport::ScratchFolder folder;
    // The temporary stream closes at the end of the statement, so all 1000 bytes are on disk
    // before the first read.
    std::ofstream(folder / "f") << std::string(1000, 'x');
    std::string problem;
    EXPECT_EQ(BoundedJson::ReadFile(folder / "f", 1000, &problem), std::string(1000, 'x'));
    EXPECT_FALSE(BoundedJson::ReadFile(folder / "f", 999, &problem));
    EXPECT_EQ(problem, "it is longer than 999 bytes");
    EXPECT_FALSE(BoundedJson::ReadFile(folder / "none", 999, &problem));
    EXPECT_NE(problem.find("cannot be read"), std::string::npos);
}

} // namespace

// The bool texts of the native side.
#include "Runtime/Core/Utils.h"

#include <gtest/gtest.h>

namespace {

// The match is exact and case-sensitive: a capital, a leading space, "1" and an empty string read
// as false without throwing, and ToString writes the lower-case text that ToBool accepts.
TEST(UtilsTest, OnlyExactlyTrueIsTrue) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"true", true}, {"True", false},  {"TRUE", false},  {"", false},
        {"1", false},   {" true", false}, {"false", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Ovra::Utils::ToBool(text), expected) << '"' << text << '"';
    }
    EXPECT_EQ(Ovra::Utils::ToString(true), "true");
    EXPECT_EQ(Ovra::Utils::ToString(false), "false");
}

} // namespace

// The scale setting of the long cases: the environment picks the full or the light counts in any build,
// and a misspelt value stops the case instead of quietly running the other scale.
#include "support/TestScale.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

class ScopedScale {
public:
    explicit ScopedScale(const char* value) {
        if (const char* old = std::getenv(NAME)) {
            _old = old;
        }
        setenv(NAME, value, 1);
    }
    ~ScopedScale() {
        if (_old) {
            setenv(NAME, _old->c_str(), 1);
        } else {
            unsetenv(NAME);
        }
    }
    ScopedScale(const ScopedScale&) = delete;
    ScopedScale& operator=(const ScopedScale&) = delete;

private:
    static constexpr const char* NAME = "DOMINOES_TEST_SCALE";
    std::optional<std::string> _old;
};

TEST(TestScale, TheEnvironmentPicksTheCountsInAnyBuild) {
    {
        ScopedScale scale("full");
        EXPECT_FALSE(TestSupport::LightRun());
        EXPECT_EQ(TestSupport::Scaled(2000, 200), 2000);
    }
    {
        ScopedScale scale("light");
        EXPECT_TRUE(TestSupport::LightRun());
        EXPECT_EQ(TestSupport::Scaled(2000, 200), 200);
    }
}

TEST(TestScale, AMisspeltScaleStopsTheCase) {
    for (const char* wrong : {"ful", "Light", "0"}) {
        ScopedScale scale(wrong);
        EXPECT_THROW(TestSupport::Scaled(2000, 200), std::invalid_argument) << wrong;
    }
}

} // namespace

// Per-ad tags, compact request bodies and typed reading of native bodies.
#include "Runtime/Bridge/CallAsyncRequest.h"
#include "Runtime/Bridge/JsonReply.h"
#include "Runtime/Bridge/JsonWriter.h"
#include "Runtime/Bridge/MessageHelper.h"

#include <gtest/gtest.h>

namespace {

using Ovra::Internal::JsonReply;
using Ovra::Internal::JsonWriter;
using Ovra::Internal::MessageHelper;

// A tag is the prefix, an underscore, the operation, an underscore and the ad id. Both ends of the
// bridge compare these as plain strings, so a change of letter case or separator would leave
// messages without a handler.
TEST(MessageHelperTest, TagsArePrefixSeparatorAndAdIdWithNothingBetween) {
    const MessageHelper helper("UnityBannerAd", "b1");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {helper.IsLoaded(), "UnityBannerAd_isLoaded_b1"},
        {helper.Load(), "UnityBannerAd_load_b1"},
        {helper.OnLoaded(), "UnityBannerAd_onLoaded_b1"},
        {helper.OnFailedToLoad(), "UnityBannerAd_onFailedToLoad_b1"},
        {helper.Show(), "UnityBannerAd_show_b1"},
        {helper.OnFailedToShow(), "UnityBannerAd_onFailedToShow_b1"},
        {helper.OnClicked(), "UnityBannerAd_onClicked_b1"},
        {helper.OnClosed(), "UnityBannerAd_onClosed_b1"},
        {helper.SetPosition(), "UnityBannerAd_setPosition_b1"},
        {helper.SetSize(), "UnityBannerAd_setSize_b1"},
        {helper.SetVisible(), "UnityBannerAd_setVisible_b1"},
    };
    for (const auto& [tag, expected] : cases) {
        EXPECT_EQ(tag, expected);
    }
}

TEST(JsonWriterTest, BodiesAreCompactOrderedAndUseShortestFloats) {
    // Members keep the order of the calls, and quotes inside values are escaped. The float must be
    // printed as a float: widened to double first, 0.2f would come out as 0.20000000298023224
    // instead of 0.2.
    EXPECT_EQ(JsonWriter().String("host_name", "a\"b").Float("time_out", 0.2f).ToString(),
              R"({"host_name":"a\"b","time_out":0.2})");
    EXPECT_EQ(JsonWriter().Int("x", 10).Int("y", -20).Bool("rewarded", true).ToString(),
              R"({"x":10,"y":-20,"rewarded":true})");
    // Whole numbers carry no decimal point, and very small ones switch to an exponent of at least
    // two digits, as in 1e-07.
    const std::vector<std::pair<float, std::string>> floats = {
        {30.0f, "30"}, {1.1f, "1.1"}, {0.1f, "0.1"}, {1e-7f, "1e-07"}, {-2.5f, "-2.5"}};
    for (const auto& [value, text] : floats) {
        EXPECT_EQ(JsonWriter().Float("f", value).ToString(), "{\"f\":" + text + "}");
    }
    // The inner body travels as a JSON string, not as a nested object, so its quotes are escaped
    // and the receiver has to parse twice.
    EXPECT_EQ((Ovra::Internal::CallAsyncRequest{"T0", "{\"a\":1}"}.ToJson()),
              R"({"callback_tag":"T0","message":"{\"a\":1}"})");
}

TEST(JsonReplyTest, MissingFieldsReadAsZeroFalseOrEmpty) {
    // An empty body reads like an empty object, so a reply with no content needs no special case
    // in the calling code.
    for (const char* body : {"", "{}"}) {
        const auto reply = JsonReply::Parse(body);
        EXPECT_EQ(reply.Int("width"), 0);
        EXPECT_FALSE(reply.Bool("rewarded"));
        EXPECT_EQ(reply.String("ad_id"), "");
        EXPECT_TRUE(reply.Strings("signatures").empty());
    }
    const auto full = JsonReply::Parse(R"({"width":720,"ad_id":"x","rewarded":true,"signatures":["s"]})");
    EXPECT_EQ(full.Int("width"), 720);
    EXPECT_EQ(full.String("ad_id"), "x");
    EXPECT_TRUE(full.Bool("rewarded"));
    EXPECT_EQ(full.Strings("signatures"), std::vector<std::string>{"s"});
}

// A missing field and a wrong one are treated differently: Int gives 0 when "code" is absent but
// throws when it is present as a string. Only the Required readers also reject absence.
TEST(JsonReplyTest, MalformedBodiesFail) {
    // The value 4294967296 is 2 to the power of 32. Cut down to 32 bits it would become 0 and look
    // like a missing field, so it has to fail, just as 1.5 fails instead of being rounded.
    const std::vector<std::function<void()>> cases = {
        [] { JsonReply::Parse("not json"); },
        [] { JsonReply::Parse("[1,2]"); },
        [] { JsonReply::Parse(R"({"code":"1"})").Int("code"); },
        [] { JsonReply::Parse(R"({"code":1.5})").Int("code"); },
        [] { JsonReply::Parse(R"({"code":4294967296})").Int("code"); },
        [] { JsonReply::Parse(R"({"message":"m"})").RequiredInt("code"); },
        [] { JsonReply::Parse(R"({"code":1})").RequiredString("message"); },
        [] { JsonReply::Parse(R"({"signatures":[1]})").Strings("signatures"); },
    };
    // The index goes into the failure text because the lambdas have nothing printable to identify
    // them.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_THROW(cases[i](), std::invalid_argument) << "case " << i;
    }
}

} // namespace

// Seeded random documents for the ads configuration parser: each is parsed or refused with one of the
// parser's two failures (a bad argument, a missing key), never anything else. The libFuzzer target in
// tests/fuzz explores the same property.
#include "Engine2D/Random.h"
#include "Runtime/Ads/Config/AdsConfig.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Builds documents from the configuration's own vocabulary, so most reach deep into the parser.
class DocumentMaker {
public:
    explicit DocumentMaker(std::uint64_t seed) : _random(seed) {}

    nlohmann::json Value(int depth) {
        switch (_random.Range(0, depth > 4 ? 6 : 9)) {
        case 0:
            return nullptr;
        case 1:
            return _random.Range(0, 2) == 0;
        case 2:
            return _random.Range(-5, 40);
        case 3:
            return static_cast<double>(_random.Range(-100, 100)) / 7.0;
        case 4:
            return Word();
        case 5:
            return 4294967296LL * _random.Range(-1, 2);
        case 6:
        case 7: {
            auto object = nlohmann::json::object();
            for (int i = _random.Range(0, 5); i > 0; --i) {
                object[Word()] = Value(depth + 1);
            }
            return object;
        }
        default: {
            auto array = nlohmann::json::array();
            for (int i = _random.Range(0, 4); i > 0; --i) {
                array.push_back(Value(depth + 1));
            }
            return array;
        }
        }
    }

    // A document every parser must accept, whatever the seed: known networks with their app ids, and
    // formats each with one instance of a known network.
    nlohmann::json WellFormed() {
        static const char* const networks[] = {"ad_mob", "facebook_ads", "iron_source", "unity_ads"};
        static const char* const formats[] = {
            "banner", "rect", "app_open", "interstitial", "rewarded_interstitial", "rewarded"};
        const auto pick = [this](const auto& list) {
            return list[_random.Range(0, static_cast<std::int32_t>(std::size(list)))];
        };
        auto document = nlohmann::json::object();
        document["networks"] = nlohmann::json::array();
        for (int i = _random.Range(0, 4); i > 0; --i) {
            document["networks"].push_back(
                {{"network", pick(networks)}, {"app_id", Word()}, {"time_out", _random.Range(1, 30)}});
        }
        document["ads"] = nlohmann::json::array();
        for (int i = _random.Range(0, 4); i > 0; --i) {
            document["ads"].push_back(
                {{"format", pick(formats)}, {"instance", {{"network", pick(networks)}, {"id", Word()}}}});
        }
        return document;
    }

private:
    std::string Word() {
        static const char* const words[] = {
            "networks", "ads",      "network",      "app_id",        "time_out",
            "format",   "instance", "id",           "load_interval", "reload_params",
            "interval", "ad_mob",   "facebook_ads", "iron_source",   "unity_ads",
            "banner",   "rect",     "app_open",     "interstitial",  "rewarded_interstitial",
            "rewarded", "other"};
        return words[_random.Range(0, static_cast<std::int32_t>(std::size(words)))];
    }

    Engine2D::Random _random;
};

// Parses `text`; true when it was accepted. Any failure but a bad argument or a missing key fails the test.
bool ParsedOrRefused(std::string_view text) {
    try {
        Ovra::AdsConfig::Parse(text);
        return true;
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    }
    return false;
}

TEST(AdsConfigFuzzTest, RandomDocumentsAreParsedOrRefusedAsABadArgumentOrAMissingKey) {
    DocumentMaker maker(20240611);
    int accepted = 0;
    for (int i = 0; i < 3000; ++i) {
        auto document = nlohmann::json::object();
        document["networks"] = maker.Value(1);
        document["ads"] = maker.Value(1);
        accepted += ParsedOrRefused(document.dump()) ? 1 : 0;
        // Every tenth is well formed, so the run accepts documents whatever the seed draws.
        if (i % 10 == 0) {
            const auto wellFormed = maker.WellFormed();
            const bool parsed = ParsedOrRefused(wellFormed.dump());
            EXPECT_TRUE(parsed) << wellFormed.dump();
            accepted += parsed ? 1 : 0;
        }
    }
    EXPECT_GT(accepted, 0) << "some documents should get through";
}

TEST(AdsConfigFuzzTest, MangledTextAndDeepWaterfallsAreRefusedCleanly) {
    Engine2D::Random random(5);
    const std::string base =
        R"({"networks":[{"network":"unity_ads","app_id":"g","time_out":3}],"ads":[{"format":"rewarded",)"
        R"("instance":[{"network":"unity_ads","id":"r"}],"reload_params":[1,2,3]}]})";
    for (int i = 0; i < 2000; ++i) {
        std::string text = base;
        for (int edits = random.Range(1, 4); edits > 0; --edits) {
            text[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(text.size())))] =
                static_cast<char>(random.Range(0, 256));
        }
        ParsedOrRefused(text);
    }
    const std::string deep = R"({"ads":[{"format":"banner","instance":)" + std::string(100000, '[') +
                             std::string(100000, ']') + "}]}";
    EXPECT_FALSE(ParsedOrRefused(deep));
}

} // namespace

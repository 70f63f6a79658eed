// Translation lookup: the shipped tables, placeholders, fallbacks to the key and broken tables.
#include "Engine2D/Translator.h"

#include "Engine2D/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using Engine2D::LogLevel;
using Engine2D::ScopedLogCapture;
using Engine2D::Translator;

// The numbers of the {n} placeholders in a text.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    // The search resumes one character after each opening brace, not after the closing one. In
    // "{a{1}" the first round takes "a{1" and drops it, and the second starts at the inner brace
    // and still finds "1".
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        const std::string inside = close == std::string::npos ? "" : text.substr(open + 1, close - open - 1);
        // An unclosed brace arrives here as an empty string. A name or a format such as "{0:>5}"
        // holds more than digits, so neither is counted.
        if (!inside.empty() && inside.find_first_not_of("0123456789") == std::string::npos) {
            found.insert(inside);
        }
    }
    return found;
}

// A missing table is recorded as a failure and replaced by "{}", so the parser still gets valid
// JSON. EXPECT is used because a gtest ASSERT returns without a value and can't stand in a
// function that returns one. Malformed JSON makes parse throw, which fails the calling test.
nlohmann::json ShippedTable(const std::string& language) {
    const auto text = Translator::ReadResourceTable(language);
    EXPECT_TRUE(text.has_value()) << language;
    return nlohmann::json::parse(text.value_or("{}"));
}

TEST(Translator, ShippedTablesHoldTheSameKeysWithTheSamePlaceholders) {
    const auto en = ShippedTable("en");
    const auto vi = ShippedTable("vi");
    ASSERT_TRUE(en.is_object());
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(en.empty());
    for (const auto& [key, text] : en.items()) {
        // This has to stop the test: reading an absent key with [] from a const json object is
        // undefined.
        ASSERT_TRUE(vi.contains(key)) << key;
        EXPECT_FALSE(text.get<std::string>().empty()) << key;
        // Comparing sets lets a translation reorder or repeat its placeholders, but not lose one
        // or add one.
        EXPECT_EQ(Placeholders(text.get<std::string>()), Placeholders(vi[key].get<std::string>())) << key;
    }
    // The loop has shown that each English key is in the Vietnamese table, so equal sizes rule out
    // extra keys there.
    EXPECT_EQ(en.size(), vi.size());
}

TEST(Translator, ShippedTablesTranslateInBothLanguagesWithoutWarnings) {
    // The capture starts before the translator exists, so messages logged while a table loads
    // count in the final check too.
    ScopedLogCapture log;
    Translator translator;
    translator.SetLanguage("en");
    EXPECT_EQ(translator.Translate("dialog_daily_gift_day_n_key", {"3"}), "Day 3");
    EXPECT_EQ(translator.Translate("dialog_betvalue_info", {"2", "45"}),
              "Saved game: round 2, your points 45");
    // This key itself contains "{0}". It is looked up exactly as written, and the argument goes
    // into the text found under it.
    EXPECT_EQ(translator.Translate("notify_allfives_your_score_multiple_5 {0}", {"15"}),
              "+15! The ends add up to 15.");
    translator.SetLanguage("vi");
    EXPECT_EQ(translator.Translate("dialog_setting_title_key"), "Cài đặt");
    EXPECT_EQ(translator.Translate("unlock_mode", {"200", "Chặn"}), "Mở khóa chế độ Chặn với 200 chip?");
    EXPECT_EQ(log->Count(LogLevel::Warning) + log->Count(LogLevel::Error), 0U);
}

struct FormatCase {
    const char* text;
    std::vector<std::string> args;
    const char* expected;
};

// gtest uses this to name the case in its output. It has to live in the same namespace as
// FormatCase to be found; without it gtest would print the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const FormatCase& c) {
    return out << '"' << c.text << '"';
}

class TranslatorFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(TranslatorFormat, FillsPlaceholdersByPosition) {
    ScopedLogCapture log;
    const FormatCase& c = GetParam();
    // The reader has no table to offer, so the text under test can only come from the LoadTable
    // call below.
    Translator translator([](const std::string&) { return std::nullopt; });
    // dump() does the JSON quoting, so the cases can hold any characters as plain C++ strings.
    ASSERT_TRUE(translator.LoadTable("en", nlohmann::json{{"k", c.text}}.dump()));
    EXPECT_EQ(translator.Translate("k", c.args), c.expected);
}

// Arguments are matched by index: in "{1} before {0}" with a and b, index 1 gives "b" first.
// Surplus arguments are ignored and doubled braces come out single.
INSTANTIATE_TEST_SUITE_P(
    Cases, TranslatorFormat,
    testing::Values(FormatCase{"{0} of {1}", {"3", "7"}, "3 of 7"},
                    FormatCase{"{1} before {0}", {"a", "b"}, "b before a"},
                    FormatCase{"{0} and {0}", {"x"}, "x and x"},
                    FormatCase{"no placeholder", {"unused"}, "no placeholder"},
                    FormatCase{"{{literal}} {0}", {"5"}, "{literal} 5"},
                    FormatCase{"Xin chào {0}!", {"Đức"}, "Xin chào Đức!"},
                    // Too few arguments or a malformed text: the raw text, never a crash.
                    FormatCase{"{0} of {1}", {"3"}, "{0} of {1}"}, FormatCase{"broken {", {}, "broken {"}));

TEST(Translator, MissingKeyShowsTheKeyAndWarnsOncePerKey) {
    ScopedLogCapture log;
    Translator translator(
        [](const std::string&) { return std::optional<std::string>(R"({"known": "Known"})"); });
    EXPECT_EQ(translator.Translate("known"), "Known");
    // The argument changes nothing here: a missing key is shown as it is.
    EXPECT_EQ(translator.Translate("absent_key", {"1"}), "absent_key");
    EXPECT_EQ(translator.Translate("absent_key"), "absent_key");
    // Two lookups of the same key, with and without arguments, have left one warning.
    EXPECT_EQ(log->Count(LogLevel::Warning, "absent_key"), 1U);
    EXPECT_EQ(translator.Translate("other_key"), "other_key");
    // The total is one warning for each distinct missing key, and none for "known".
    EXPECT_EQ(log->Count(LogLevel::Warning), 2U);
}

TEST(Translator, TablesAreReadOncePerLanguageWhenFirstNeeded) {
    std::vector<std::string> reads;
    // The reader notes each language it is asked for, so the list shows both how often and when a
    // table is read.
    Translator translator([&](const std::string& language) -> std::optional<std::string> {
        reads.push_back(language);
        return language == "vi" ? R"({"hello": "Xin chào"})" : R"({"hello": "Hello"})";
    });
    // Neither the constructor nor anything before the first lookup reads a table.
    EXPECT_TRUE(reads.empty());
    EXPECT_EQ(translator.Translate("hello"), "Hello");
    translator.SetLanguage("vi");
    EXPECT_EQ(translator.Translate("hello"), "Xin chào");
    // Going back to English must use the table already held; a second read would add another "en"
    // to the list.
    translator.SetLanguage("en");
    EXPECT_EQ(translator.Translate("hello"), "Hello");
    EXPECT_EQ(reads, (std::vector<std::string>{"en", "vi"}));
}

TEST(Translator, BrokenTableIsReportedAndLeavesKeysShowingThemselves) {
    // The first text is cut off inside a string, the next two are valid JSON but not objects, and
    // the last is empty. Each gets a fresh translator, since a table is read once per language.
    for (const char* broken : {"{\"a\": \"unterminated", "[\"a\", \"b\"]", "42", ""}) {
        ScopedLogCapture log;
        Translator translator([&](const std::string&) { return std::optional<std::string>(broken); });
        EXPECT_EQ(translator.Translate("a"), "a") << broken;
        EXPECT_EQ(log->Count(LogLevel::Error, "\"en\""), 1U) << broken;
    }
}

TEST(Translator, EntryThatIsNotTextIsSkippedAndTheRestKept) {
    ScopedLogCapture log;
    Translator translator([](const std::string&) { return std::nullopt; });
    // One unusable entry doesn't make the load fail; its key then behaves like a missing one.
    EXPECT_TRUE(translator.LoadTable("en", R"({"good": "Good", "bad": 3})"));
    EXPECT_EQ(translator.Translate("good"), "Good");
    EXPECT_EQ(translator.Translate("bad"), "bad");
    EXPECT_EQ(log->Count(LogLevel::Warning, "\"bad\" is not a text"), 1U);
}

// A width or precision is memory fmt allocates: a text asking for a huge one is left out when it loads.
TEST(Translator, TextAskingForAHugeWidthIsLeftOutWhenTheTableLoads) {
    ScopedLogCapture log;
    Translator translator([](const std::string&) { return std::nullopt; });
    // Limits are checked per entry, so two keys are dropped while the load still succeeds. The
    // 9999 in "braces" sits inside doubled braces and is never a width.
    EXPECT_TRUE(translator.LoadTable("en", R"({"wide": "{0:>2000000000}", "precise": "{0:.999999999}",
                                              "padded": "[{0:*>5}]", "braces": "{{0:>9999}} {0}"})"));
    EXPECT_EQ(translator.Translate("wide", {"x"}), "wide");
    EXPECT_EQ(translator.Translate("precise", {"x"}), "precise");
    // Width 5 less the two letters of "ab" leaves three fill characters.
    EXPECT_EQ(translator.Translate("padded", {"ab"}), "[***ab]");
    EXPECT_EQ(translator.Translate("braces", {"7"}), "{0:>9999} 7") << "escaped braces are plain text";
    EXPECT_EQ(log->Count(LogLevel::Warning, "asks for a width or precision above"), 2U);
}

TEST(Translator, UnknownLanguageOrUnreadableFileFallsBackToKeys) {
    ScopedLogCapture log;
    Translator translator;
    translator.SetLanguage("fr");
    EXPECT_EQ(translator.Translate("round"), "round");
    EXPECT_TRUE(log->Contains("No translation table for language \"fr\""));
    // A file that can't be read gives false and a log entry naming the path, not an exception.
    EXPECT_FALSE(translator.LoadTableFile("fr", "/nonexistent/folder/fr.json"));
    EXPECT_TRUE(log->Contains("/nonexistent/folder/fr.json"));
    // A code that is not a plain language code never becomes part of a path.
    EXPECT_FALSE(Translator::ReadResourceTable("../Localization/en").has_value());
    EXPECT_FALSE(Translator::ReadResourceTable("").has_value());
}

} // namespace

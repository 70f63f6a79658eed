// The real program over broken and hostile files: in its data folder (the remote configuration and its
// state) and in a resource folder that overrides the built-in files. Each run starts, plays and says why it
// left the file aside.
#include "support/ProgramProcess.h"
#include "support/ScratchFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using TestSupport::ProgramProcess;
using TestSupport::ScratchFolder;

// `depth` objects inside each other: {"a":{"a":...1...}}.
std::string Nested(std::size_t depth) {
    std::string text;
    // Each level costs five opening characters and one closing brace, and the innermost 1 adds one
    // more: depth 2 gives {"a":{"a":1}}, which is 13 characters.
    text.reserve(depth * 6 + 1);
    for (std::size_t i = 0; i < depth; ++i) {
        text += "{\"a\":";
    }
    return text + "1" + std::string(depth, '}');
}

// Reads the file from the source tree, so the truncated cases follow the real content as it
// changes. A file that cannot be opened gives an empty string.
std::string BuiltIn(const std::string& relative) {
    std::ifstream in(std::filesystem::path(DOMINOES_SOURCE_DIR) / "Assets/Resources" / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Truncated(const std::string& relative) {
    const std::string text = BuiltIn(relative);
    // Half of a real file starts as valid JSON and breaks off midway, as after an interrupted
    // write; 101 bytes would keep the first 50.
    return text.substr(0, text.size() / 2);
}

// Chooses the root folder that the file's relative path is joined to.
enum class Place {
    DataFolder,
    Resources
};

struct HostileFile {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    Place place;
    std::string relative;
    std::string content;
    // A line the run's log must hold, naming the file.
    std::string logged;
};

void PrintTo(const HostileFile& file, std::ostream* out) {
    *out << file.name;
}

constexpr const char* ADS = "Config/domino_android.json";
constexpr const char* SETTINGS = "Config/build_settings.json";
constexpr const char* ENGLISH = "Localization/en.json";
// The escaped quote closes the path as the log prints it, so the match covers the end of the file
// name together with the verdict.
const std::string ADS_REFUSED = "domino_android.json\" is not used";
const std::string SETTINGS_REFUSED = "build_settings.json\" is not used";
const std::string ENGLISH_REFUSED = "en.json\" is not used";

// The cases separate the reasons for refusal. Nested(60000) is only 360001 bytes, so its depth is
// what counts, while the 6 MiB string is flat and only long. 1e400 is well-formed JSON but beyond
// the range of a double. The byte C3 opens a two-byte UTF-8 sequence that 28 cannot continue.
// {"app_version": 1} parses and fails only on the type of its value.
std::vector<HostileFile> Cases() {
    return {
        {"DeepRemoteConfig", Place::DataFolder, "remote_config.json", Nested(60000),
         "remote_config.json is refused (it is nested deeper"},
        {"DeepRemoteState", Place::DataFolder, "remote_config_state.json", Nested(60000),
         "remote_config_state.json cannot be read (it is nested deeper"},
        {"HugeRemoteConfig", Place::DataFolder, "remote_config.json",
         "{\"ads_config\": \"" + std::string(std::size_t{6} << 20, 'x') + "\"}",
         "remote_config.json is refused (it is longer than"},
        {"AdsArray", Place::Resources, ADS, "[1]", ADS_REFUSED},
        {"AdsEmpty", Place::Resources, ADS, "", ADS_REFUSED},
        {"AdsNotJson", Place::Resources, ADS, "ads: none", ADS_REFUSED},
        {"AdsTruncated", Place::Resources, ADS, Truncated(ADS), ADS_REFUSED},
        {"AdsInvalidUtf8", Place::Resources, ADS, "{\"networks\": [{\"network\": \"ad_\xc3\x28mob\"}]}",
         ADS_REFUSED},
        {"AdsHugeNumber", Place::Resources, ADS, R"({"ads": [{"format": "banner", "load_interval": 1e400}]})",
         ADS_REFUSED},
        {"AdsDeep", Place::Resources, ADS, Nested(100000), ADS_REFUSED},
        {"SettingsArray", Place::Resources, SETTINGS, "[1]", SETTINGS_REFUSED},
        {"SettingsEmpty", Place::Resources, SETTINGS, "", SETTINGS_REFUSED},
        {"SettingsByteOrderMark", Place::Resources, SETTINGS, "\xef\xbb\xbf{}", SETTINGS_REFUSED},
        {"SettingsTruncated", Place::Resources, SETTINGS, Truncated(SETTINGS), SETTINGS_REFUSED},
        {"SettingsNotText", Place::Resources, SETTINGS, R"({"app_version": 1})", SETTINGS_REFUSED},
        {"SettingsHugeNumber", Place::Resources, SETTINGS, R"({"app_version": 1e400})", SETTINGS_REFUSED},
        {"EnglishNotJson", Place::Resources, ENGLISH, "{\"round\": ", ENGLISH_REFUSED},
        {"EnglishArray", Place::Resources, ENGLISH, "[\"Round\"]", ENGLISH_REFUSED},
        {"EnglishDeep", Place::Resources, ENGLISH, Nested(60000), ENGLISH_REFUSED},
    };
}

class HostileFilesTest : public testing::TestWithParam<HostileFile> {};

TEST_P(HostileFilesTest, TheGameStartsAndPlaysAndTheLogNamesTheFileLeftAside) {
    const HostileFile& hostile = GetParam();
    ScratchFolder folder;
    const auto data = folder / "data";
    const auto resources = folder / "resources";
    const auto file = (hostile.place == Place::DataFolder ? data : resources) / hostile.relative;
    // An output stream does not create folders, and the resource files lie in a subfolder such as
    // Config.
    std::filesystem::create_directories(file.parent_path());
    // Binary mode writes the bytes unchanged, and the temporary stream closes at the end of the
    // statement, so the file is complete before the program starts.
    std::ofstream(file, std::ios::binary) << hostile.content;

    // English is requested so that the cases which break en.json hit the language in use, and the
    // fixed seed gives every case the same run.
    const auto run = ProgramProcess::Run(
        folder.Path(),
        {"--headless", "--table", "draw", "--seed", "5", "--lang", "en", "--data-dir", data.string()},
        {{"DOMINOES_RESOURCES", resources.string()}, {"DOMINOES_FIREBASE_FETCH_LATENCY", "0"}});
    // Running a separate process turns a crash, such as a stack overflow from deep nesting, into a
    // reported signal instead of ending the test runner.
    ASSERT_EQ(run.status, 0) << "signal " << run.signal << "\n" << run.err;
    EXPECT_NE(run.out.find("played the table"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("the player holds"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find(hostile.logged), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Missing translation"), std::string::npos) << "the built-in table serves";
    EXPECT_FALSE(std::filesystem::exists(data / "remote_config_state.json.tmp"));
    // With an error code, file_size returns the largest possible value for a missing file, so this
    // comparison also fails if no state file was written.
    std::error_code error;
    EXPECT_LT(std::filesystem::file_size(data / "remote_config_state.json", error), std::size_t{1} << 20);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFilesTest, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

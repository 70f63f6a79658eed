// Resources: root priority, extension lookup, and failures that name the path.
#include "Engine2D/Resources.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using Engine2D::Resources;
namespace fs = std::filesystem;

// Checks how resource names become files, using a small folder tree that each test writes for
// itself. Set-up creates an empty base folder, a test writes files below it and builds a lookup
// over chosen subfolders, and tear-down deletes the lot. The order in which roots are passed is
// their priority. The last test looks at the default list of roots instead, which depends on an
// environment variable.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = fs::temp_directory_path() /
               ("engine-resources-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The folder is named after the test, so tests running side by side do not share one. An
        // interrupted run can leave files behind, and these would change which root wins. Removing
        // a folder that is not there is no error.
        fs::remove_all(base);
        fs::create_directories(base);
    }
    void TearDown() override { fs::remove_all(base); }
    void Write(const std::string& relative, const std::string& content) {
        const fs::path file = base / relative;
        fs::create_directories(file.parent_path());
        // The stream is a temporary, so it is closed and its content written out by the end of
        // this statement, before the test reads the file.
        std::ofstream(file) << content;
    }
    Resources Over(std::initializer_list<const char*> roots) const {
        std::vector<fs::path> paths;
        for (const char* root : roots) {
            paths.push_back(base / root);
        }
        return Resources(paths);
    }
    fs::path base;
};

TEST_F(ResourcesTest, FirstRootThatHasTheFileWins) {
    Write("source/Config/domino_android.json", R"({"from":"source"})");
    Write("generated/Config/domino_android.json", R"({"from":"generated"})");
    Write("generated/en.txt", "generated text");
    // The folder for the first root is not created, so a root that does not exist must be passed
    // over and not fail the lookup.
    const Resources resources = Over({"setting", "source", "generated"});
    EXPECT_EQ(resources.LoadJson("Config/domino_android")["from"], "source");
    // Only the last root has this file: priority is settled for each file, not once for the whole
    // lookup.
    EXPECT_EQ(resources.LoadText("en"), "generated text");
}

TEST_F(ResourcesTest, FindsPicturesSoundsAndTextByPathWithoutExtension) {
    Write("r/Images/Dominoes/Domino/bones_sprite_3.png", "png");
    Write("r/Sound/click.wav", "wav");
    Write("r/vi.json", R"({"b":1,"a":2})");
    const Resources resources = Over({"r"});
    EXPECT_EQ(resources.FindPicture("Images/Dominoes/Domino/bones_sprite_3"),
              base / "r/Images/Dominoes/Domino/bones_sprite_3.png");
    EXPECT_EQ(resources.FindSound("Sound/click"), base / "r/Sound/click.wav");
    // A name that already has its extension finds the same file.
    EXPECT_EQ(resources.FindSound("Sound/click.wav"), base / "r/Sound/click.wav");
    EXPECT_EQ(resources.LoadJson("vi").dump(), R"({"b":1,"a":2})") << "keys keep their order";
    EXPECT_TRUE(resources.Exists("vi"));
    // The folder r/Sound is there, but only files count as resources.
    EXPECT_FALSE(resources.Exists("Sound"));
}

TEST_F(ResourcesTest, MissingMalformedOrEscapingPathsFailNamingThePath) {
    Write("r/broken.json", "{not json");
    // This file lies next to the root, so simply joining the root, the relative path and .txt
    // would find it. The cases below expect both ways of reaching it, by ../ and by an absolute
    // path, to be reported as not found.
    Write("outside.txt", "secret");
    const Resources resources = Over({"r"});
    struct Case {
        std::function<void()> load;
        std::string needle;
    };
    const Case cases[] = {
        {[&] { resources.LoadText("Config/none"); }, "Resource not found: Config/none"},
        {[&] { resources.FindPicture("Images/none"); }, "Resource not found: Images/none"},
        {[&] { resources.FindSound("Sound/none"); }, "Resource not found: Sound/none"},
        {[&] { resources.LoadJson("broken"); }, "Resource is not valid JSON: broken"},
        {[&] { resources.LoadText("../outside"); }, "Resource not found: ../outside"},
        {[&] { resources.LoadText((base / "outside").string()); }, "Resource not found: /"},
    };
    // The needle for the absolute path stops at its leading slash because the temporary folder
    // differs between machines. The failure below is recorded only when a load returns without
    // throwing.
    for (const Case& c : cases) {
        try {
            c.load();
            ADD_FAILURE() << "expected: " << c.needle;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.needle), std::string::npos) << e.what();
        }
    }
}

TEST_F(ResourcesTest, DefaultRootsPutTheSettingFirstThenSourceGeneratedAndProgramFolder) {
    ::setenv("DOMINOES_RESOURCES", (base / "a").c_str(), 1);
    // The list is read while the variable is set. The variable is cleared before the first check,
    // so a failing assertion cannot leave it set for later tests.
    const auto roots = Resources::DefaultRoots();
    ::unsetenv("DOMINOES_RESOURCES");
    ASSERT_EQ(roots.size(), 4U);
    // This folder was not created either: the list is built without asking whether its entries
    // exist.
    EXPECT_EQ(roots[0], base / "a");
    EXPECT_EQ(roots[1], fs::path(DOMINOES_SOURCE_DIR) / "Assets" / "Resources");
    EXPECT_EQ(roots[2], fs::path(DOMINOES_GENERATED_DIR) / "Resources");
    EXPECT_EQ(roots[3].filename(), "Resources");
}

} // namespace

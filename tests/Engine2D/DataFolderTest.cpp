// The data folder: chosen on the command line, else from the XDG variables, created when missing.
#include "Engine2D/DataFolder.h"

#include "support/FakeEnvironment.h"
#include "support/ScratchFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace {

using Engine2D::DataFolder;

struct FolderCase {
    const char* name;
    // Empty when no folder was given on the command line, which lets the environment decide.
    std::optional<std::filesystem::path> chosen;
    std::map<std::string, std::string> environment;
    std::filesystem::path expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the same namespace as
// FolderCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

class DataFolderResolve : public testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderResolve, FollowsTheCommandLineThenTheXdgRules) {
    // The variables come from the case's own map, so the result does not depend on the machine
    // that runs the test.
    const auto lookup = TestSupport::FakeEnvironment(GetParam().environment);
    EXPECT_EQ(DataFolder::Resolve(GetParam().chosen, lookup).Path(), GetParam().expected);
}

// A chosen folder is used exactly as given, while the other sources get "dominoes" appended. An
// XDG_DATA_HOME that is empty or relative counts as unset, so "rel" leads to the folder under HOME
// and is not resolved against the working directory.
INSTANTIATE_TEST_SUITE_P(
    Sources, DataFolderResolve,
    testing::Values(FolderCase{"Chosen", "/tmp/mine", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/tmp/mine"},
                    FolderCase{
                        "DataHome", std::nullopt, {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/dominoes"},
                    FolderCase{"HomeWhenUnset", std::nullopt, {{"HOME", "/h"}}, "/h/.local/share/dominoes"},
                    FolderCase{"HomeWhenEmpty",
                               std::nullopt,
                               {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
                               "/h/.local/share/dominoes"},
                    FolderCase{"HomeWhenRelative",
                               std::nullopt,
                               {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}},
                               "/h/.local/share/dominoes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolder, CreatesMissingFoldersAndNamesThePathWhenItCannot) {
    TestSupport::ScratchFolder scratch;
    // Neither "a" nor "b" exists yet, so Create has to make the parents as well.
    const DataFolder nested(scratch / "a" / "b");
    nested.Create();
    // The second call finds the folder already there and must accept it, as happens on each later
    // start of the program.
    nested.Create();
    EXPECT_TRUE(std::filesystem::is_directory(nested.Path()));
    EXPECT_EQ(nested.StorePath(), scratch / "a" / "b" / "prefs.sqlite3");
    EXPECT_EQ(nested.LogPath(), scratch / "a" / "b" / "dominoes.log");

    std::ofstream(scratch / "file") << "in the way";
    // Two different obstacles: the path itself is a regular file, or one of its parents is. Both
    // must end in a DataFolderError.
    for (const auto& blocked : {scratch / "file", scratch / "file" / "below"}) {
        try {
            DataFolder(blocked).Create();
            // Reached only if Create returned normally. ADD_FAILURE records the failure without
            // leaving the loop, so the other path is still tried.
            ADD_FAILURE() << "created " << blocked;
        } catch (const Engine2D::DataFolderError& error) {
            // The message has to contain the path, since that is what tells the user which folder
            // to correct.
            EXPECT_NE(std::string(error.what()).find(blocked.string()), std::string::npos) << error.what();
        }
    }
}

} // namespace

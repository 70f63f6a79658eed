// ./scripts/play as a player runs it: it builds the program alone (not the tests and benchmarks), then
// starts it with the player's arguments. Run in a copy whose cmake, setup and program only say what they
// were asked.
#include "support/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

void WriteScript(const fs::path& file, const std::string& body) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "#!/usr/bin/env bash\n" << body;
    fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
}

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PlayScript, BuildsOnlyTheProgramThenStartsItWithTheArguments) {
    const TestSupport::ScratchFolder scratch;
    const fs::path copy = scratch / "repo";
    fs::create_directories(copy / "scripts");
    fs::copy_file(fs::path(DOMINOES_SOURCE_DIR) / "scripts" / "play", copy / "scripts" / "play");
    const fs::path log = scratch / "log";
    WriteScript(copy / "scripts" / "setup", "exit 0\n");
    WriteScript(scratch / "bin" / "cmake", "echo \"cmake $*\" >> '" + log.string() + "'\n");
    WriteScript(copy / "build" / "default" / "bin" / "dominoes",
                "echo \"dominoes $*\" >> '" + log.string() + "'\n");

    const std::string command = "PATH='" + (scratch / "bin").string() + "':\"$PATH\" '" +
                                (copy / "scripts" / "play").string() + "' --seed 3 >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    const std::string ran = Read(log);
    EXPECT_NE(ran.find("cmake --preset default\n"), std::string::npos) << ran;
    EXPECT_NE(ran.find("cmake --build --preset default --target dominoes "), std::string::npos) << ran;
    EXPECT_EQ(ran.find("cmake --build --preset default -j"), std::string::npos)
        << "a build of every target, tests and benchmarks included:\n"
        << ran;
    EXPECT_TRUE(ran.ends_with("dominoes --seed 3\n")) << ran;
}

} // namespace

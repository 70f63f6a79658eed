// dominoes_assetgen OUTPUT_DIR [STAMP]: writes every generated picture and sound below OUTPUT_DIR.
#include "AssetCatalogue.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// Generates all catalogue pictures and sounds under a root folder and reports the result through
// the exit code. Each resource gets its parent folder first, since opening a file for writing does
// not create one, and is then made and saved. Failures are counted instead of stopping the run.
bool MakeParent(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        std::fprintf(stderr, "dominoes_assetgen: cannot create %s: %s\n", file.parent_path().c_str(),
                     error.message().c_str());
        return false;
    }
    return true;
}

int Generate(const std::filesystem::path& root) {
    int failures = 0;
    for (const auto& picture : AssetGen::Pictures()) {
        const auto file = root / (picture.path + ".png");
        // The && skips painting when the folder could not be made, and the resource still counts
        // as one failure.
        failures += (MakeParent(file) && picture.paint().SavePng(file.string())) ? 0 : 1;
    }
    for (const auto& sound : AssetGen::Sounds()) {
        const auto file = root / (sound.path + ".wav");
        failures += (MakeParent(file) && AssetGen::SaveWav(sound.synthesise(), file.string())) ? 0 : 1;
    }
    return failures;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: dominoes_assetgen OUTPUT_DIR [STAMP_FILE]\n");
        return 2;
    }
    const int failures = Generate(argv[1]);
    // Returns before the stamp is touched, so a stamp is written only after every resource was
    // saved.
    if (failures > 0) {
        std::fprintf(stderr, "dominoes_assetgen: %d resource(s) could not be written\n", failures);
        return 1;
    }
    if (argc == 3) {
        std::ofstream stamp(argv[2]);
        stamp << "generated\n";
        if (!stamp) {
            std::fprintf(stderr, "dominoes_assetgen: cannot write the stamp %s\n", argv[2]);
            return 1;
        }
    }
    return 0;
}

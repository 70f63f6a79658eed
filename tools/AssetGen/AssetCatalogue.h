// Every generated picture and sound with the resource path it is loaded by.
#pragma once

#include "Canvas.h"
#include "Wave.h"

#include <functional>
#include <string>
#include <vector>

namespace AssetGen {

struct PictureAsset {
    std::string path; // resource path without the ".png"
    std::function<Canvas()> paint;
};

struct SoundAsset {
    std::string path; // resource path without the ".wav"
    std::function<Samples()> synthesise;
};

std::vector<PictureAsset> Pictures();
std::vector<SoundAsset> Sounds();

} // namespace AssetGen

// Ads start-up costs: parsing the default ads configuration and building the ads manager from it.
#include "Engine2D/Resources.h"
#include "Runtime/Ads/Config/AdsConfig.h"
#include "Runtime/Ads/DefaultAdsManager.h"

#include <benchmark/benchmark.h>

namespace {

// Times the parsing of one configuration text and the building of a manager from it. Both
// benchmarks fetch the shared text before their loops, and it is loaded once, on first use, so
// loading stays out of the measured time.
const std::string& DefaultConfiguration() {
    static const std::string text = Engine2D::Resources().LoadText("Config/domino_android");
    return text;
}

void BM_ParseDefaultAdsConfig(benchmark::State& state) {
    const auto& text = DefaultConfiguration();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ovra::AdsConfig::Parse(std::string_view(text)));
    }
}
BENCHMARK(BM_ParseDefaultAdsConfig);

void BM_BuildAdsManager(benchmark::State& state) {
    const auto& text = DefaultConfiguration();
    for (auto _ : state) {
        // Built and destroyed within the iteration, so the destructor is timed too.
        Ovra::DefaultAdsManager manager(text);
        benchmark::DoNotOptimize(manager.InterstitialAd());
    }
}
BENCHMARK(BM_BuildAdsManager);

} // namespace

// Cost of one frame of the tween manager with many tweens running.
#include "Engine2D/Sequence.h"
#include "Engine2D/TweenManager.h"
#include "Engine2D/Vector3.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using Engine2D::TweenManager;
using Engine2D::Vector3;

// 1,000 endless yoyo moves, so every frame of the measurement does the same work.
void BM_ThousandTweensOneFrame(benchmark::State& state) {
    TweenManager manager;
    std::vector<Vector3> positions(1000);
    for (auto& position : positions) {
        auto tween =
            manager.To<Vector3>([&position] { return position; },
                                [&position](const Vector3& p) { position = p; }, Vector3{10, 5, 0}, 2.0f);
        tween->SetLoops(Engine2D::Tween::INFINITE_LOOPS, Engine2D::LoopType::Yoyo);
    }
    for (auto _ : state) {
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(positions.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandTweensOneFrame);

// The same number of moves inside 250 looping sequences of four steps each.
void BM_ThousandTweensInSequencesOneFrame(benchmark::State& state) {
    TweenManager manager;
    std::vector<Vector3> positions(1000);
    for (std::size_t s = 0; s < 250; ++s) {
        auto sequence = manager.CreateSequence();
        for (std::size_t i = 0; i < 4; ++i) {
            auto& position = positions[s * 4 + i];
            sequence->Append(manager.To<Vector3>([&position] { return position; },
                                                 [&position](const Vector3& p) { position = p; },
                                                 Vector3{1, 1, 0}, 0.5f));
        }
        sequence->SetLoops(Engine2D::Tween::INFINITE_LOOPS, Engine2D::LoopType::Yoyo);
    }
    for (auto _ : state) {
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(positions.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandTweensInSequencesOneFrame);

} // namespace

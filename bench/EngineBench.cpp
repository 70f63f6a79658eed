// Cost of one engine frame with a thousand active objects doing per-frame work, with and without tweens.
#include "Engine2D/Component.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Tweens.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace Engine2D;

constexpr int ObjectCount = 1000;

// Drifts its object a little each frame: a read and a write of the transform, like a seat's idle motion.
class Drifter : public Component {
public:
    explicit Drifter(const Time& time) : _time(&time) {}

protected:
    void Update() override {
        Transform& transform = *GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() + Vector3(_time->DeltaTime(), 0.0F, 0.0F));
    }

private:
    const Time* _time;
};

void Populate(Headless& headless, bool withTweens) {
    Engine& engine = headless.GetEngine();
    for (int i = 0; i < ObjectCount; ++i) {
        GameObject* object = engine.GetSceneGraph().CreateObject("tile" + std::to_string(i));
        object->AddComponent<Drifter>(engine.GetTime());
        if (withTweens) {
            Tweens::Scale(object->GetTransform(), 1.2F, 0.5F)
                ->SetLoops(Tween::INFINITE_LOOPS, LoopType::Yoyo);
        }
    }
    headless.Step(); // every Start done before measuring
}

void BM_FrameThousandObjects(benchmark::State& state) {
    const bool withTweens = state.range(0) != 0;
    Headless headless;
    Populate(headless, withTweens);
    for (auto _ : state) {
        headless.Step(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * ObjectCount);
    state.SetLabel(withTweens ? "each with a tween" : "Update only");
}
BENCHMARK(BM_FrameThousandObjects)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

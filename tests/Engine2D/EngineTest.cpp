// The frame loop: step order, current engine, failure containment, pointer routing and next due time.
#include "Engine2D/Engine.h"

#include "Engine2D/Component.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Log.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Engine2D;

class Stepper : public Component {
public:
    // Only the address is kept. OnDestroy writes to the vector too, so tests declare it before the
    // Headless, which is then torn down while the vector still exists.
    explicit Stepper(std::vector<std::string>& log) : _log(&log) {}

protected:
    void Update() override { _log->push_back("update"); }
    void LateUpdate() override { _log->push_back("late"); }
    void OnDestroy() override { _log->push_back("destroy"); }

private:
    std::vector<std::string>* _log;
};

class Renderer final : public IRenderer {
public:
    explicit Renderer(std::vector<std::string>& log) : _log(&log) {}
    void Draw(SceneGraph&) override { _log->push_back("draw"); }

private:
    std::vector<std::string>* _log;
};

// The log is held by reference across the suspension, so it has to outlive the routine.
Routine LogAfterFrame(std::vector<std::string>& log) {
    co_await NextFrame();
    log.push_back("routine");
}

TEST(Engine, RunsEachStepOfAFrameInOrder) {
    std::vector<std::string> log;
    Renderer renderer(log);
    Headless headless;
    Engine& engine = headless.GetEngine();
    // The engine is given a plain pointer, so the renderer is declared before the Headless and
    // outlives it.
    engine.SetRenderer(&renderer);
    engine.GetDefaultPointerRouter().AddHandler(PointerRouter::Layer::World, [&](const PointerEvent&) {
        log.push_back("pointer");
        return true;
    });
    engine.AddDispatchPump([&] { log.push_back("pump"); });
    // A tween hook is a pair: the function run in each frame and one that reports when it is next
    // due. The second may be left empty, as here.
    engine.AddTweenHook({[&](float, float) { log.push_back("tween"); }, {}});
    GameObject* object = engine.GetSceneGraph().CreateObject("o");
    auto* stepper = object->AddComponent<Stepper>(log);
    stepper->StartRoutine(LogAfterFrame(log));
    stepper->Invoke("call", 0.0F, [&] {
        log.push_back("delayed");
        // Destroying the object in the middle of the frame is deliberate. Its LateUpdate still
        // runs and OnDestroy follows just before the drawing, which shows that destruction is
        // deferred to that point and that the picture no longer contains the object.
        engine.GetSceneGraph().Destroy(object);
    });
    engine.RealTimers().Schedule(0.0, [&] { log.push_back("timer"); });
    // A tap is a press and a release, hence the two "pointer" entries. Both wait in the queue
    // until Step runs the frame.
    headless.Tap({1.0F, 1.0F});
    headless.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"pointer", "pointer", "pump", "timer", "update", "routine",
                                             "delayed", "tween", "late", "destroy", "draw"}));
}

// A scene's parts are set up in their Start, the frame after the scene is built: the first picture of a
// scene comes after that, never with its parts unset.
TEST(Engine, AScenesFirstPictureIsDrawnAfterItsComponentsStarted) {
    class Label final : public Component {
    public:
        std::string text = "unset";

    protected:
        void Start() override { text = "set"; }
    };
    class FirstLook final : public IRenderer {
    public:
        void Draw(SceneGraph& scene) override {
            // Only the first picture is recorded. Drawing before the scene exists would leave
            // "none", and drawing before Start would leave "unset"; later frames cannot hide
            // either one.
            if (seen.empty()) {
                seen = scene.FindObjectOfType<Label>() != nullptr ? scene.FindObjectOfType<Label>()->text
                                                                  : "none";
            }
        }
        std::string seen;
    };
    Headless headless;
    FirstLook look;
    Engine& engine = headless.GetEngine();
    engine.SetRenderer(&look);
    engine.GetSceneManager().RegisterScene(
        "Labelled", [](SceneGraph& scene) { scene.CreateObject("l")->AddComponent<Label>(); });
    engine.GetSceneManager().LoadScene("Labelled");
    // The first step builds the scene and the second runs Start and draws, so a single step would
    // leave nothing to check.
    headless.Step();
    headless.Step();
    EXPECT_EQ(look.seen, "set");
}

TEST(Engine, IsCurrentWhileAliveAndRestoresThePreviousOne) {
    Headless outer;
    EXPECT_EQ(&Engine::Current(), &outer.GetEngine());
    {
        // The inner engine takes over as current when constructed and hands back to the outer one
        // at the closing brace, so engines have to be destroyed in the reverse order of their
        // creation.
        Headless inner;
        EXPECT_EQ(&Engine::Current(), &inner.GetEngine());
    }
    EXPECT_EQ(&Engine::Current(), &outer.GetEngine());
}

TEST(Engine, WithoutAnEngineCurrentFails) {
    // An assertion that ends the test, because an engine left over from elsewhere would make the
    // next check meaningless.
    ASSERT_FALSE(Engine::HasCurrent());
    EXPECT_THROW(Engine::Current(), std::runtime_error);
}

TEST(Engine, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    ScopedLogCapture log;
    Headless headless;
    Engine& engine = headless.GetEngine();
    int later = 0;
    engine.AddDispatchPump([] { throw std::runtime_error("pump broke"); });
    engine.AddTweenHook({[](float, float) { throw std::runtime_error("tween broke"); }, {}});
    // Added after the throwing tween hook, so it is reached only if one failure does not end the
    // whole round.
    engine.AddTweenHook({[&](float, float) { ++later; }, {}});
    headless.Step();
    headless.Step();
    // Two frames give two runs and two of each error: a hook that throws stays registered and is
    // tried again.
    EXPECT_EQ(later, 2);
    EXPECT_EQ(log->Count(LogLevel::Error, "pump broke"), 2U);
    EXPECT_EQ(log->Count(LogLevel::Error, "tween broke"), 2U);
}

TEST(Engine, AFrameRequestedFromInsideAFrameIsRefused) {
    ScopedLogCapture log;
    Headless headless;
    Engine& engine = headless.GetEngine();
    // The pump runs inside a frame, so this is a nested call. It returns after logging, and the
    // frame count stays at 1 instead of recursing without end.
    engine.AddDispatchPump([&] { engine.Frame(); });
    headless.Step();
    EXPECT_EQ(engine.GetTime().FrameCount(), 1);
    EXPECT_TRUE(log->Contains("Frame() called from inside a frame"));
}

TEST(Engine, UiHandlersSeeAPointerEventBeforeTheWorldAndMayKeepIt) {
    Headless headless;
    PointerRouter& router = headless.GetEngine().GetDefaultPointerRouter();
    std::vector<std::string> got;
    // The world handler is added first on purpose: the layer decides who is asked first, not the
    // order of registration.
    router.AddHandler(PointerRouter::Layer::World, [&](const PointerEvent&) {
        got.push_back("world");
        return true;
    });
    router.AddHandler(PointerRouter::Layer::Ui, [&](const PointerEvent& e) {
        got.push_back("ui");
        return e.screenPosition.y > 100.0F; // the UI covers the top of the screen
    });
    headless.Press({10.0F, 500.0F});
    headless.Release({10.0F, 20.0F});
    headless.Step();
    // The UI returns true for the press at y 500, which ends its routing. For the release at y 20
    // it returns false, so the world is asked as well.
    EXPECT_EQ(got, (std::vector<std::string>{"ui", "ui", "world"}));
    // The pointer state follows each event whoever handled it; a release kept by the UI would
    // otherwise leave the pointer pressed.
    EXPECT_FALSE(headless.GetEngine().GetPointerInput().IsPressed());
    EXPECT_EQ(headless.GetEngine().GetPointerInput().Position(), (Vector2{10.0F, 20.0F}));
}

TEST(Engine, NextScheduledTimeMapsGameWaitsThroughTheTimeScale) {
    std::vector<std::string> log;
    Headless headless;
    Engine& engine = headless.GetEngine();
    auto* host = engine.GetSceneGraph().CreateObject("o")->AddComponent<Stepper>(log);
    headless.Step(1.0); // Start is done; nothing is due
    EXPECT_FALSE(engine.NextScheduledTime().has_value());

    host->Invoke("think", 2.0F, [] {});
    // The clock stands at 1.0, so a wait of 2.0 game seconds ends at 3.0. At half speed the same
    // wait takes 4 real seconds and ends at 5.0.
    EXPECT_DOUBLE_EQ(*engine.NextScheduledTime(), 3.0);
    engine.GetTime().SetTimeScale(0.5F);
    EXPECT_DOUBLE_EQ(*engine.NextScheduledTime(), 5.0);
    engine.GetTime().SetTimeScale(0.0F);
    EXPECT_FALSE(engine.NextScheduledTime().has_value()) << "frozen game time is never due";
    engine.RealTimers().Schedule(0.75, [] {});
    // Real timers ignore the time scale: 1.0 + 0.75, although game time is frozen.
    EXPECT_DOUBLE_EQ(*engine.NextScheduledTime(), 1.75);
    // A hook reports an absolute time, not a delay, and the earliest of all sources wins: 1.5
    // comes before 1.75.
    engine.AddTweenHook({[](float, float) {}, [] { return std::optional<double>(1.5); }});
    EXPECT_DOUBLE_EQ(*engine.NextScheduledTime(), 1.5);
}

TEST(Engine, HooksAddedOrRemovedWhileRunningTakeEffectNextFrame) {
    Headless headless;
    Engine& engine = headless.GetEngine();
    std::vector<std::string> log;
    // Declared before the call and captured by reference, because the id is known only once
    // AddDispatchPump has returned.
    Engine::HookId self = 0;
    self = engine.AddDispatchPump([&] {
        log.push_back("first");
        engine.AddDispatchPump([&] { log.push_back("added"); });
        engine.RemoveHook(self);
    });
    const auto later = engine.AddDispatchPump([&] { log.push_back("later"); });
    headless.Step();
    // The pump that removed itself still finishes, the one after it is not skipped, and the one
    // added during the round waits.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "later"}));
    EXPECT_TRUE(engine.RemoveHook(later));
    log.clear();
    headless.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"added"}));
}

} // namespace

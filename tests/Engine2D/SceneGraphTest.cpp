// Scene objects: lifecycle calls, activity, deferred destruction, weak references and lookups.
#include "Engine2D/Component.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Log.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Engine2D;

// Appends "<name>.<call>" for each lifecycle call it gets.
class Recorder : public Component {
public:
    // Keeps pointers to the log and the time, so both must outlive the component. Without a time
    // the frame fields are set to 0 instead of a frame number.
    Recorder(std::vector<std::string>& log, std::string name, const Time* time = nullptr)
        : _log(&log), _name(std::move(name)), _time(time) {}
    // Stays at -1 until Start has run, so a test can tell a call not yet made from one made in
    // frame 0. The field below works the same way.
    std::int64_t startFrame = -1;
    std::int64_t firstUpdateFrame = -1;
    std::function<void()> onUpdate;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void OnDisable() override { Record("OnDisable"); }
    void Start() override {
        Record("Start");
        startFrame = _time != nullptr ? _time->FrameCount() : 0;
    }
    void Update() override {
        // Only the first update is logged, so the expected lists do not depend on how many frames
        // a test runs.
        if (firstUpdateFrame < 0) {
            Record("Update");
            firstUpdateFrame = _time != nullptr ? _time->FrameCount() : 0;
        }
        // Runs in every update, the first included. An exception from it leaves Update and reaches
        // the frame loop.
        if (onUpdate) {
            onUpdate();
        }
    }
    // Overridden without recording anything, so the expected lists hold no entry for it.
    void LateUpdate() override {}
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* call) { _log->push_back(_name + "." + call); }
    std::vector<std::string>* _log;
    std::string _name;
    const Time* _time;
};

class SceneGraphTest : public ::testing::Test {
protected:
    Recorder* Make(const std::string& name, Transform* parent = nullptr) {
        return scene.CreateObject(name, parent)->AddComponent<Recorder>(log, name, &time);
    }
    std::vector<std::string> log; // outlives the engine, which records OnDestroy calls as it goes
    Headless headless;
    SceneGraph& scene = headless.GetEngine().GetSceneGraph();
    const Time& time = headless.GetEngine().GetTime();
};

using Calls = std::vector<std::string>;

// Awake and OnEnable run as the component is added, before any frame, and Start comes just ahead
// of the first Update in frame 1. An object made during frame 2's updates is left out of that
// frame and gets both calls in frame 3.
TEST_F(SceneGraphTest, LifecycleRunsInOrderAndStartWaitsForTheFrameAfterCreation) {
    Recorder* a = Make("a");
    EXPECT_EQ(log, (Calls{"a.Awake", "a.OnEnable"}));
    headless.Step();
    EXPECT_EQ(a->startFrame, 1);
    EXPECT_EQ(a->firstUpdateFrame, 1);

    Recorder* late = nullptr;
    // Runs each frame, so the null check keeps it to one new object. It writes to a local of the
    // test.
    a->onUpdate = [&] {
        if (late == nullptr) {
            late = Make("late");
        }
    };
    headless.Step();
    EXPECT_EQ(late->startFrame, -1) << "created during frame 2's Update";
    headless.Step();
    EXPECT_EQ(late->startFrame, 3);
    EXPECT_EQ(late->firstUpdateFrame, 3);

    log.clear();
    scene.Destroy(a->GetGameObject());
    headless.Step();
    EXPECT_EQ(log, (Calls{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(SceneGraphTest, DestructionIsDeferredToTheFrameEndAndTakesTheChildren) {
    Recorder* parent = Make("parent");
    Recorder* child = Make("child", parent->GetTransform());
    Make("grandchild", child->GetTransform());
    ObjectHandle parentHandle = parent->GetGameObject()->Handle();
    WeakRef<Recorder> childRef(child);
    headless.Step();
    log.clear();

    bool seenInSameFrame = false;
    Recorder* killer = Make("killer");
    // Gets the killer's own Start and first Update over with, so that the cleared log will hold
    // nothing but the destruction calls.
    headless.Step();
    log.clear();
    killer->onUpdate = [&] {
        // The handle turns false once the object is gone, so later frames neither destroy it again
        // nor overwrite the flag.
        if (parentHandle) {
            GameObject::Destroy(parentHandle.Get());
            seenInSameFrame = scene.Find("grandchild") != nullptr && childRef.Get() != nullptr;
        }
    };
    headless.Step();
    EXPECT_TRUE(seenInSameFrame);
    EXPECT_FALSE(parentHandle);
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_EQ(scene.Find("grandchild"), nullptr);
    // Each object is disabled and destroyed before its children are, from the top down.
    EXPECT_EQ(log, (Calls{"parent.OnDisable", "parent.OnDestroy", "child.OnDisable", "child.OnDestroy",
                          "grandchild.OnDisable", "grandchild.OnDestroy"}));
    EXPECT_EQ(scene.ObjectCount(), 1U);
}

TEST_F(SceneGraphTest, InactiveObjectsWaitForActivationAndSkipUpdates) {
    GameObject* root = scene.CreateObject("root");
    root->SetActive(false);
    Recorder* child = Make("child", &root->GetTransform());
    EXPECT_TRUE(log.empty()) << "Awake waits until the object is active";
    // The child's own switch is on, but its root is off, so it does not count as active. Lookups
    // by name and by type pass it over unless inactive objects are asked for.
    EXPECT_FALSE(child->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(child->GetGameObject()->ActiveSelf());
    headless.Step();
    EXPECT_EQ(child->firstUpdateFrame, -1);
    EXPECT_EQ(scene.Find("child"), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(true), child);

    // Nothing was lost by waiting: the child gets its four calls in the usual order as soon as the
    // root is on.
    root->SetActive(true);
    headless.Step();
    EXPECT_EQ(log, (Calls{"child.Awake", "child.OnEnable", "child.Start", "child.Update"}));
    child->SetEnabled(false);
    // The component is already disabled, so switching off its root must not send a second
    // OnDisable.
    root->SetActive(false);
    EXPECT_EQ(log.back(), "child.OnDisable") << "disabling notifies once";
    EXPECT_EQ(std::count(log.begin(), log.end(), "child.OnDisable"), 1);
}

TEST_F(SceneGraphTest, AnExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    ScopedLogCapture capture;
    Recorder* bad = Make("bad");
    Recorder* good = Make("good");
    int goodUpdates = 0;
    // Bad was created first and so updates before good. If its exception ended the loop, good
    // would not be reached in either frame.
    bad->onUpdate = [] { throw std::runtime_error("update broke"); };
    good->onUpdate = [&] { ++goodUpdates; };
    headless.Step();
    headless.Step();
    EXPECT_EQ(goodUpdates, 2);
    EXPECT_EQ(capture->Count(LogLevel::Error, "Update of 'bad' failed: update broke"), 2U);
}

TEST_F(SceneGraphTest, FindsByNameTagTypeAndInChildren) {
    GameObject* table = scene.CreateObject("Table");
    GameObject* seat = scene.CreateObject("Seat", &table->GetTransform());
    seat->SetTag("Player");
    scene.CreateObject("Other")->SetTag("Player");
    Recorder* deep = Make("Deep", &seat->GetTransform());

    EXPECT_EQ(scene.Find("Seat"), seat);
    // Two objects carry the tag, and the single lookup gives the one created first.
    EXPECT_EQ(scene.FindWithTag("Player"), seat);
    EXPECT_EQ(scene.FindGameObjectsWithTag("Player").size(), 2U);
    EXPECT_EQ(table->GetComponentInChildren<Recorder>(), deep);
    // The plain lookup looks at the object itself, not at its children; the recorder is two levels
    // below.
    EXPECT_EQ(table->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(deep->GetComponent<Recorder>(), deep);
    // The path names one child for each level, parted by slashes, starting below the table.
    EXPECT_EQ(table->GetTransform().Find("Seat/Deep"), &deep->GetGameObject()->GetTransform());
    EXPECT_EQ(table->GetTransform().Find("Seat/Nobody"), nullptr);
    seat->SetActive(false);
    // The recorder's own object is still switched on, but its parent is not, which is enough to
    // hide it from the default search.
    EXPECT_EQ(table->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(table->GetComponentInChildren<Recorder>(true), deep);
}

TEST_F(SceneGraphTest, LayerOutsideTheThirtyTwoIsRefused) {
    GameObject* object = scene.CreateObject("o");
    object->SetLayer(31);
    EXPECT_EQ(object->Layer(), 31);
    EXPECT_THROW(object->SetLayer(32), std::invalid_argument);
    EXPECT_THROW(object->SetLayer(-1), std::invalid_argument);
    // The refused calls leave the last valid layer in place.
    EXPECT_EQ(object->Layer(), 31);
}

// The new child appears while its parent is already being destroyed. It must be caught by that
// same pass, or it would be left with a parent that is gone. It gets no Start, since it does not
// live to see a frame's updates.
TEST_F(SceneGraphTest, ChildrenAddedByOnDestroyGoWithTheirParentAndHearIt) {
    class Spawner : public Component {
    public:
        explicit Spawner(std::vector<std::string>& log) : _log(&log) {}

    protected:
        void OnDestroy() override {
            GetGameObject()
                ->Graph()
                .CreateObject("spawned", GetTransform())
                ->AddComponent<Recorder>(*_log, "spawned");
        }

    private:
        std::vector<std::string>* _log;
    };
    GameObject* dying = scene.CreateObject("dying");
    dying->AddComponent<Spawner>(log);
    GameObject::Destroy(dying);
    headless.Step();
    EXPECT_EQ(log, (Calls{"spawned.Awake", "spawned.OnEnable", "spawned.OnDisable", "spawned.OnDestroy"}));
    EXPECT_EQ(scene.ObjectCount(), 0U);
}

// The request arrives while the destruction pass is running, so the pass must take on entries
// added along the way. One step removes both objects, although last was created earlier than
// first.
TEST_F(SceneGraphTest, OnDestroyMayDestroyOthersInTheSamePass) {
    class Chain : public Component {
    public:
        explicit Chain(GameObject* next) : _next(next) {}

    protected:
        void OnDestroy() override { GetGameObject()->Graph().Destroy(_next); }

    private:
        GameObject* _next;
    };
    GameObject* last = scene.CreateObject("last");
    GameObject* first = scene.CreateObject("first");
    first->AddComponent<Chain>(last);
    scene.Destroy(first);
    headless.Step();
    EXPECT_EQ(scene.ObjectCount(), 0U);
}

// Behaviours that log only the per-frame calls their class defines; the rest stay Component's own.
class Logged : public Component {
public:
    Logged(std::vector<std::string>& log, std::string name) : _log(&log), _name(std::move(name)) {}

protected:
    void Record(const char* call) { _log->push_back(_name + "." + call); }

private:
    std::vector<std::string>* _log;
    std::string _name;
};
// Inherited constructors keep the access they have in the base, so the default private section
// does not hide them. The override is private as well, but the engine reaches it through
// Component's virtual call.
class StartsOnly : public Logged {
    using Logged::Logged;
    void Start() override { Record("Start"); }
};
class UpdatesOnly : public Logged {
    using Logged::Logged;
    void Update() override { Record("Update"); }
};
// Defines nothing itself. The loop must still notice the Update it gets from the class between it
// and Logged.
class UpdatesThroughItsBase : public UpdatesOnly {
    using UpdatesOnly::UpdatesOnly;
};
class LateUpdatesOnly : public Logged {
public:
    using Logged::Logged;
    void LateUpdate() override { Record("LateUpdate"); }
};

// The frame loop skips what a behaviour does not define, and must still call everything else in
// creation order, Start interleaved with Update, through creation, disabling and destruction.
TEST_F(SceneGraphTest, EachFrameCallsWhatTheBehavioursDefineInCreationOrder) {
    // The component type cannot be deduced from the arguments, which is why the calls below spell
    // out operator() with the type.
    auto add = [&]<class T>(const char* name) {
        return scene.CreateObject(name)->AddComponent<T>(log, name);
    };
    add.operator()<StartsOnly>("s");
    auto* updates = add.operator()<UpdatesOnly>("u");
    add.operator()<Logged>("plain");
    add.operator()<LateUpdatesOnly>("l");
    auto* inherited = add.operator()<UpdatesThroughItsBase>("i");
    headless.Step();
    // Creation order is s, u, plain, l, i. The late update still comes last, because all updates
    // run before any late update, and plain adds nothing.
    EXPECT_EQ(log, (Calls{"s.Start", "u.Update", "i.Update", "l.LateUpdate"}));

    log.clear();
    scene.Destroy(updates->GetGameObject());
    add.operator()<StartsOnly>("s2");
    add.operator()<UpdatesOnly>("u2");
    headless.Step();
    // The object u is marked for destruction but still updates in this frame. The two new objects
    // take their places after i, with s2's Start falling between two updates, and s does not start
    // again.
    EXPECT_EQ(log, (Calls{"u.Update", "i.Update", "s2.Start", "u2.Update", "l.LateUpdate"}))
        << "destroyed at the frame's end";
    log.clear();
    headless.Step();
    // Now u is gone, and s2 has had its only call.
    EXPECT_EQ(log, (Calls{"i.Update", "u2.Update", "l.LateUpdate"}));

    log.clear();
    inherited->SetEnabled(false);
    headless.Step();
    EXPECT_EQ(log, (Calls{"u2.Update", "l.LateUpdate"}));
    log.clear();
    // Enabling it again returns it to its old place before u2, not to the end of the list.
    inherited->SetEnabled(true);
    headless.Step();
    EXPECT_EQ(log, (Calls{"i.Update", "u2.Update", "l.LateUpdate"}));
}

} // namespace

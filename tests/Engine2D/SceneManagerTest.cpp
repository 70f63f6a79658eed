// Scenes loaded by name at the frame's end, survivors kept; templates instantiated by path.
#include "Engine2D/Component.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Headless/Headless.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Engine2D;

// Calls `action` in its Update, like a button handler would when clicked, then reports whether its
// own object was still intact when the call returned.
class Action : public Component {
public:
    // The flag is kept by address, so the caller's bool must outlive the component. The test reads
    // it after the scene load has removed the button.
    Action(std::function<void()> action, bool& finishedIntact)
        : _action(std::move(action)), _finished(&finishedIntact) {}

protected:
    // The flag is written only after the action returns, so an object torn down during the call
    // would show up here. It stays false for an object with another name, so the test must call
    // its object "button".
    void Update() override {
        _action();
        *_finished = GetGameObject()->Name() == "button" && !GetGameObject()->IsDestroying();
    }

private:
    std::function<void()> _action;
    bool* _finished;
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scenes.RegisterScene("MenuScene", [](SceneGraph& graph) { graph.CreateObject("menu"); });
        // Builds three objects but two roots: seat hangs under players, so it counts in
        // ObjectCount() and is missing from RootNames().
        scenes.RegisterScene("DMMain", [](SceneGraph& graph) {
            graph.CreateObject("table");
            graph.CreateObject("seat", &graph.CreateObject("players")->GetTransform());
        });
    }
    std::vector<std::string> RootNames() const {
        std::vector<std::string> names;
        for (const Transform* root : scene.Roots()) {
            names.push_back(root->GetGameObject()->Name());
        }
        return names;
    }
    Headless headless;
    // Both references are taken from headless, which must stay declared above them because members
    // are initialised in declaration order.
    SceneGraph& scene = headless.GetEngine().GetSceneGraph();
    SceneManager& scenes = headless.GetEngine().GetSceneManager();
};

TEST_F(SceneManagerTest, LoadingKeepsOnlySurvivorsAndRunsTheLoadedHooks) {
    std::vector<std::string> loaded;
    // Each entry joins the scene's name with the object count at the moment the hook runs, so it
    // also proves that the old objects are gone and the new ones built by then.
    scenes.AddLoadedHook(
        [&](const std::string& name) { loaded.push_back(name + ":" + std::to_string(scene.ObjectCount())); });
    scenes.LoadScene("MenuScene");
    headless.Step();
    GameObject* manager = scene.CreateObject("DataManager");
    scene.CreateObject("child", &manager->GetTransform());
    // Marking the root is enough to keep its child. The unmarked menu and stray go with the old
    // scene.
    scene.DontDestroyOnLoad(manager);
    scene.CreateObject("stray");

    scenes.LoadScene("DMMain");
    headless.Step();
    // The survivor comes first, then the new roots in the order the builder made them.
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"DataManager", "table", "players"}));
    // DataManager and its child survive, and DMMain adds table, players and seat: 2 + 3 = 5.
    EXPECT_EQ(scene.ObjectCount(), 5U);
    EXPECT_EQ(scenes.ActiveSceneName(), "DMMain");
    EXPECT_EQ(loaded, (std::vector<std::string>{"MenuScene:1", "DMMain:5"}));
}

TEST_F(SceneManagerTest, AHandlerThatLoadsASceneFinishesItsCallFirst) {
    scenes.LoadScene("MenuScene");
    headless.Step();
    GameObject* button = scene.CreateObject("button");
    bool finished = false;
    // The load is requested from inside the button's own Update, the case in which an immediate
    // load would destroy the object whose method is still running.
    button->AddComponent<Action>([&] { scenes.LoadScene("DMMain"); }, finished);
    headless.Step(); // Start + Update run the handler
    EXPECT_TRUE(finished);
    // The same Step() that ran the handler also carried out the load, so the button is gone and
    // the table exists without a second frame.
    EXPECT_EQ(scene.Find("button"), nullptr);
    EXPECT_NE(scene.Find("table"), nullptr);
}

TEST_F(SceneManagerTest, UnknownSceneOrTemplateFailsNamingIt) {
    struct Case {
        std::function<void()> call;
        std::string expected;
    };
    Templates& templates = headless.GetEngine().GetTemplates();
    const Case cases[] = {
        {[&] { scenes.LoadScene("NoSuchScene"); }, "Scene not registered: NoSuchScene"},
        {[&] { templates.Instantiate("Prefabs/Dialog/Missing"); },
         "Template not registered: Prefabs/Dialog/Missing"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached only when the call returns without throwing. An exception that is not a
            // runtime_error passes the catch below and fails the test as well.
            ADD_FAILURE() << "expected a failure naming " << c.expected;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.expected);
        }
    }
    // A refused name must leave nothing pending, or a later frame would be left with a load it
    // cannot carry out.
    EXPECT_FALSE(scenes.IsLoadPending());
    // SetUp already registered MenuScene, so a second registration under that name is refused
    // instead of replacing the builder.
    EXPECT_THROW(scenes.RegisterScene("MenuScene", [](SceneGraph&) {}), std::invalid_argument);
}

TEST_F(SceneManagerTest, TemplatesBuildAFreshTreeEachTimeUnderTheGivenParent) {
    Templates& templates = headless.GetEngine().GetTemplates();
    // The builder returns the root of the tree it made. Instantiate() hands that root back and
    // places it under the given parent.
    templates.Register("Prefabs/DMPrefabs/Domino", [](SceneGraph& graph) {
        GameObject* root = graph.CreateObject("Domino");
        graph.CreateObject("Face", &root->GetTransform())->GetTransform().SetLocalPosition({0.0F, 1.0F});
        return root;
    });
    Transform& hand = scene.CreateObject("hand")->GetTransform();
    hand.SetLocalPosition({5.0F, 0.0F});
    GameObject* first = templates.Instantiate("Prefabs/DMPrefabs/Domino", &hand);
    GameObject* second = templates.Instantiate("Prefabs/DMPrefabs/Domino", &hand);
    EXPECT_NE(first, second);
    EXPECT_EQ(hand.ChildCount(), 2U);
    // The hand stands at (5, 0), the domino adds no offset and the face sits at (0, 1) within it,
    // so the world position is (5, 1, 0). A root that was not attached to the hand would give (0,
    // 1, 0).
    EXPECT_EQ(first->GetTransform().Find("Face")->Position(), (Vector3{5.0F, 1.0F, 0.0F}));
    // Registering a builder that returns null is accepted; the failure comes when it is
    // instantiated.
    templates.Register("Prefabs/Empty", [](SceneGraph&) { return nullptr; });
    EXPECT_THROW(templates.Instantiate("Prefabs/Empty"), std::runtime_error);
}

} // namespace

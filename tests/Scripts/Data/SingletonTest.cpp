// Shared instances: found or created once per type, kept through scene loads, none after shut-down.
#include "Data/Singleton.h"

#include "Data/DataManager.h"
#include "Data/ServiceLocator.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Log.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

// Named types, one per test: a type's instance and shut-down state live as long as the process.
namespace SingletonTest {
// Walks a shared instance through its life: first use, adoption of an object already in the scene,
// scene loads, quit and destruction. Each test starts its own headless engine, while the state
// behind Instance() belongs to the type and outlasts that engine. For this reason a type shut down
// by one test cannot serve another. Where scene changes or destruction are involved, the test
// steps the engine before it looks at the result.
struct Raced : Singleton<Raced> {
    Raced() { ++constructions; }
    // Atomic, so that if several threads did construct at once the count would still be exact.
    static inline std::atomic<int> constructions = 0;
};
struct Found : Singleton<Found> {};
struct Created : Singleton<Created> {};
struct Quitting : Singleton<Quitting> {};
struct Destroyed : Singleton<Destroyed> {};
} // namespace SingletonTest

namespace {

using Engine2D::LogLevel;
using Engine2D::ScopedLogCapture;

class SingletonFixture : public ::testing::Test {
protected:
    Engine2D::Headless headless;
    // Refers into the engine above, so headless must stay declared first.
    Engine2D::SceneGraph& graph = headless.GetEngine().GetSceneGraph();
};

TEST_F(SingletonFixture, ConcurrentFirstUsesShareOneInstance) {
    std::vector<std::thread> threads;
    // Sized up front: each thread writes only its own slot and the vector never reallocates, so no
    // lock is needed. The slots are read after the joins.
    std::vector<SingletonTest::Raced*> seen(8, nullptr);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // The index is captured by value, as the loop moves on while the thread runs.
        threads.emplace_back([&seen, i] { seen[i] = SingletonTest::Raced::Instance(); });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(SingletonTest::Raced::constructions.load(), 1);
    EXPECT_EQ(graph.FindObjectsOfType<SingletonTest::Raced>().size(), 1U);
    for (auto* instance : seen) {
        EXPECT_EQ(instance, seen.front());
        EXPECT_NE(instance, nullptr);
    }
}

TEST_F(SingletonFixture, TakesAnObjectAlreadyInTheScene) {
    // Must come before the first Instance() call, which would otherwise create an object of its
    // own. The unchanged object count shows that nothing was added.
    auto* placed = graph.CreateObject("Placed")->AddComponent<SingletonTest::Found>();
    const auto objects = graph.ObjectCount();
    EXPECT_EQ(SingletonTest::Found::Instance(), placed);
    EXPECT_EQ(graph.ObjectCount(), objects);
}

TEST_F(SingletonFixture, CreatesANamedObjectThatSurvivesSceneLoads) {
    auto& scenes = headless.GetEngine().GetSceneManager();
    scenes.RegisterScene("Next", [](Engine2D::SceneGraph& next) { next.CreateObject("Fresh"); });
    auto* created = SingletonTest::Created::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetGameObject()->Name(), "SingletonTest::Created (Singleton)");

    scenes.LoadScene("Next");
    headless.Step();
    // Finding Fresh proves the new scene was really built, so the singleton's survival below means
    // something.
    ASSERT_NE(graph.Find("Fresh"), nullptr);
    EXPECT_EQ(graph.Find("SingletonTest::Created (Singleton)"), created->GetGameObject());
    EXPECT_EQ(SingletonTest::Created::Instance(), created);
}

TEST_F(SingletonFixture, AfterQuitAnswersNullWithTheWarning) {
    ASSERT_NE(SingletonTest::Quitting::Instance(), nullptr);
    SingletonTest::Quitting::OnApplicationQuit();
    // Started after the quit, so the single entry expected is the warning from the call below.
    ScopedLogCapture log;
    EXPECT_EQ(SingletonTest::Quitting::Instance(), nullptr);
    ASSERT_EQ(log->Entries().size(), 1U);
    EXPECT_EQ(log->Entries()[0].level, LogLevel::Warning);
    EXPECT_EQ(log->Entries()[0].message,
              "[Singleton] Instance 'SingletonTest::Quitting' already destroyed. Returning null.");
}

TEST_F(SingletonFixture, ADestroyedInstanceIsNotRecreatedButAStrayCopyDoesNotCount) {
    auto* instance = SingletonTest::Destroyed::Instance();
    ASSERT_NE(instance, nullptr);
    // A second component of the type is destroyed first; its end must not mark the type as shut
    // down while the real instance lives.
    graph.Destroy(graph.CreateObject("Stray")->AddComponent<SingletonTest::Destroyed>()->GetGameObject());
    headless.Step();
    EXPECT_EQ(SingletonTest::Destroyed::Instance(), instance);

    // Now the real instance goes. From here on Instance() answers null, and the last check shows
    // that asking did not quietly create a new object.
    graph.Destroy(instance->GetGameObject());
    headless.Step();
    ScopedLogCapture log;
    EXPECT_EQ(SingletonTest::Destroyed::Instance(), nullptr);
    EXPECT_TRUE(log->Contains("'SingletonTest::Destroyed' already destroyed"));
    EXPECT_EQ(graph.FindObjectOfType<SingletonTest::Destroyed>(), nullptr);
}

TEST_F(SingletonFixture, DataManagerIsReachedThroughItsInstance) {
    DataManager* data = DataManager::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(DataManager::Instance(), data);
    EXPECT_EQ(data->GetGameObject()->Name(), "DataManager (Singleton)");
}

} // namespace

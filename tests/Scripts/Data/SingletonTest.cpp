// Shared instances: one per type even under a race, and none handed out after shut-down.
#include "Data/Singleton.h"

#include "Data/DataManager.h"
#include "Data/ServiceLocator.h"
#include "Data/TypeName.h"
#include "Engine2D/Log.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace SingletonTest {

struct Raced : Singleton<Raced> {
    Raced() { ++constructions; }
    static inline std::atomic<int> constructions = 0;
};

struct Quitting : Singleton<Quitting> {};

struct Destroyed : Singleton<Destroyed> {};

} // namespace SingletonTest

namespace {

using Engine2D::LogLevel;
using Engine2D::ScopedLogCapture;

TEST(Singleton, ConcurrentFirstUsesShareOneInstance) {
    std::vector<std::thread> threads;
    std::vector<SingletonTest::Raced*> seen(8, nullptr);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = SingletonTest::Raced::Instance(); });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(SingletonTest::Raced::constructions.load(), 1);
    for (auto* instance : seen) {
        EXPECT_EQ(instance, seen.front());
        EXPECT_NE(instance, nullptr);
    }
}

TEST(Singleton, AfterQuitAnswersNullWithTheWarning) {
    ASSERT_NE(SingletonTest::Quitting::Instance(), nullptr);
    SingletonTest::Quitting::OnApplicationQuit();
    ScopedLogCapture log;
    EXPECT_EQ(SingletonTest::Quitting::Instance(), nullptr);
    ASSERT_EQ(log->Entries().size(), 1U);
    EXPECT_EQ(log->Entries()[0].level, LogLevel::Warning);
    EXPECT_EQ(log->Entries()[0].message,
              "[Singleton] Instance 'SingletonTest::Quitting' already destroyed. Returning null.");
}

TEST(Singleton, ADestroyedInstanceIsNotRecreated) {
    ASSERT_NE(SingletonTest::Destroyed::Instance(), nullptr);
    SingletonTest::Destroyed::DestroyInstance();
    ScopedLogCapture log;
    EXPECT_EQ(SingletonTest::Destroyed::Instance(), nullptr);
    EXPECT_TRUE(log->Contains("'SingletonTest::Destroyed' already destroyed"));
}

TEST(Singleton, DataManagerIsReachedThroughItsInstance) {
    DataManager* data = DataManager::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(DataManager::Instance(), data);
    EXPECT_EQ(&data->matchInfo, &DataManager::Instance()->matchInfo);
}

TEST(TypeName, SpellsQualifiedNames) {
    EXPECT_EQ(TypeName<DataManager>(), "DataManager");
    EXPECT_EQ(TypeName<Dominoes::ServiceLocator>(), "Dominoes::ServiceLocator");
}

} // namespace

// Observer ids, dispatch order and the undo handles of registrations.
#include "Runtime/Core/ObserverManager.h"

#include "Runtime/Core/ObserverHandle.h"

#include <gtest/gtest.h>

namespace {

using Observer = std::function<void(const std::string&)>;
using Manager = Ovra::ObserverManager<Observer>;

// The manager does not know the observers' signature. It hands each observer to this visitor,
// which supplies the argument and makes the call.
void Notify(Manager& manager, const std::string& event) {
    manager.DispatchEvent([&](Observer& observer) { observer(event); });
}

TEST(ObserverManagerTest, IdsAreNeverReusedAndRemovingTwiceFails) {
    Manager manager;
    const auto first = manager.AddObserver([](const std::string&) {});
    EXPECT_TRUE(manager.RemoveObserver(first));
    EXPECT_FALSE(manager.RemoveObserver(first));
    // The freed id is not handed out again, so a caller holding a stale id cannot remove somebody
    // else's observer by mistake.
    EXPECT_EQ(manager.AddObserver([](const std::string&) {}), first + 1);
}

TEST(ObserverManagerTest, EventsReachObserversInRegistrationOrderEvenWhenOneLeavesDuringIt) {
    Manager manager;
    std::vector<std::string> heard;
    // Declared ahead of the lambda and captured by reference, because the id is known only after
    // AddObserver has returned.
    std::int32_t leaving = -1;
    manager.AddObserver([&](const std::string& e) { heard.push_back("a " + e); });
    leaving = manager.AddObserver([&](const std::string& e) {
        heard.push_back("b " + e);
        // The removal happens while the manager is still walking its observers. Observer c must
        // get event 1 all the same, neither skipped nor called twice, and b must be gone for event
        // 2.
        manager.RemoveObserver(leaving);
    });
    manager.AddObserver([&](const std::string& e) { heard.push_back("c " + e); });
    Notify(manager, "1");
    Notify(manager, "2");
    EXPECT_EQ(heard, (std::vector<std::string>{"a 1", "b 1", "c 1", "a 2", "c 2"}));
}

TEST(ObserverManagerTest, AFailingObserverEndsTheEvent) {
    Manager manager;
    bool laterCalled = false;
    manager.AddObserver([](const std::string&) { throw std::runtime_error("observer failed"); });
    manager.AddObserver([&](const std::string&) { laterCalled = true; });
    // DispatchEvent lets the exception through to whoever raised the event, and observers
    // registered later do not hear it. Code that needs all observers reached must not throw from
    // one.
    EXPECT_THROW(Notify(manager, "x"), std::runtime_error);
    EXPECT_FALSE(laterCalled);
}

TEST(ObserverHandleTest, ClearUndoesEveryRegistrationInOrderOnce) {
    auto manager = std::make_shared<Manager>();
    std::vector<std::string> log;
    Ovra::ObserverHandle handle;
    // Each chained AddObserver also records its undo in the handle, so the caller has no ids to
    // keep.
    handle.Bind<Observer>(manager)
        .AddObserver([&](const std::string& e) { log.push_back("first " + e); })
        .AddObserver([&](const std::string& e) { log.push_back("second " + e); });
    // Any action can be added beside the registrations. It is logged once although Clear runs
    // twice, since the first Clear uses up the list.
    handle.Add([&] { log.push_back("rollback"); });
    Notify(*manager, "x");
    handle.Clear();
    handle.Clear();
    // Nobody hears "y", which shows that both observers were really removed and not just forgotten
    // by the handle.
    Notify(*manager, "y");
    EXPECT_EQ(log, (std::vector<std::string>{"first x", "second x", "rollback"}));
}

TEST(ObserverHandleTest, AHandleOutlivingItsManagerIsSafe) {
    Ovra::ObserverHandle handle;
    {
        // The manager dies at the end of this block, because the handle does not keep it alive.
        auto manager = std::make_shared<Manager>();
        handle.Bind<Observer>(manager).AddObserver([](const std::string&) {});
    }
    handle.Clear(); // the undo finds the manager gone and does nothing
    SUCCEED();
}

TEST(ScopeGuardTest, UndoesOnceWhetherDisposedOrDropped) {
    int undone = 0;
    {
        // Disposing uses up the undo: the second Dispose and the destructor both find nothing
        // left, so the count stays at 1.
        Ovra::ScopeGuard guard([&] { ++undone; });
        guard.Dispose();
        guard.Dispose();
    }
    EXPECT_EQ(undone, 1);
    {
        // Nobody disposes of this guard, so its destructor does the undo and the count goes from 1
        // to 2.
        Ovra::ScopeGuard moved = Ovra::ScopeGuard([&] { ++undone; });
    }
    EXPECT_EQ(undone, 2);
}

} // namespace

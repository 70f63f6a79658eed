// The service registry: names by first named interface, replacement, and its two failure messages.
#include "Runtime/Core/ServiceLocator.h"

#include "Runtime/Services/IAnalyticsManager.h"
#include "Runtime/Services/ILogManager.h"
#include "Runtime/Services/ISceneLoader.h"

#include <gtest/gtest.h>

namespace {

using Ovra::Internal::ServiceLocatorImpl;

// Has no name in the registry, which makes it the test case for unregistered types. The virtual
// base lets it be combined with other interfaces that share IService in the same way.
class Unnamed : public virtual Ovra::IService {};

// One fake stands in for any mix of interfaces. The registry takes the storage name from the
// ServiceInterfaces list, so the order of the template arguments decides where the service is
// stored.
template <class... Interfaces>
class FakeService : public Interfaces... {
public:
    using ServiceInterfaces = Ovra::ServiceInterfaceList<Interfaces...>;
    explicit FakeService(int* destroyed = nullptr) : _destroyed(destroyed) {}
    Ovra::Task<bool> Initialize() override { return Ovra::Task<bool>::FromResult(true); }
    // The counter is optional, so services whose destruction is of no interest can be made without
    // one.
    void Destroy() override {
        if (_destroyed != nullptr) {
            ++*_destroyed;
        }
    }

private:
    int* _destroyed;
};

using LogService = FakeService<Ovra::ILogManager>;

// The type cannot be deduced and must be named at the call. Only std::runtime_error is turned into
// text, so an unexpected exception type fails the test.
template <class T>
std::string FailureOf(ServiceLocatorImpl& registry) {
    try {
        registry.Resolve<T>();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no failure";
}

TEST(ServiceLocatorImplTest, ReplacingAServiceDestroysTheOldOneOnce) {
    ServiceLocatorImpl registry;
    int firstDestroyed = 0;
    int secondDestroyed = 0;
    auto first = std::make_shared<LogService>(&firstDestroyed);
    auto second = std::make_shared<LogService>(&secondDestroyed);
    registry.Provide(first);
    registry.Provide(second);
    // The test still holds the old service, so the count comes from an explicit Destroy call and
    // not from its destructor.
    EXPECT_EQ(firstDestroyed, 1);
    EXPECT_EQ(secondDestroyed, 0);
    EXPECT_EQ(registry.Resolve<Ovra::ILogManager>(), second);
    registry.Provide(second); // the same service again is not a replacement
    EXPECT_EQ(secondDestroyed, 0);
    EXPECT_EQ(registry.Resolve<Ovra::ILogManager>(), second);
}

TEST(ServiceLocatorImplTest, AServiceIsStoredUnderItsFirstNamedInterface) {
    ServiceLocatorImpl registry;
    // Unnamed comes first but has no name and is passed over, so the service is stored under
    // IAnalyticsManager. It also implements ILogManager, yet cannot be found that way, because a
    // service gets one name only.
    auto both = std::make_shared<FakeService<Unnamed, Ovra::IAnalyticsManager, Ovra::ILogManager>>();
    registry.Provide(both);
    EXPECT_EQ(registry.Resolve<Ovra::IAnalyticsManager>(), both);
    EXPECT_EQ(FailureOf<Ovra::ILogManager>(registry), "Cannot find the requested service: OvraILogManager");
}

TEST(ServiceLocatorImplTest, FailuresNameTheServiceOrTheType) {
    ServiceLocatorImpl registry;
    EXPECT_EQ(FailureOf<Ovra::ILogManager>(registry), "Cannot find the requested service: OvraILogManager");
    // An empty slot and a type without a name give different messages, which tells a service not
    // yet provided from one that never can be.
    EXPECT_EQ(FailureOf<Unnamed>(registry), "The requested service is not registered: Unnamed");
    // Provide fails as well when none of the service's interfaces has a name to store it under.
    EXPECT_THROW(registry.Provide(std::make_shared<FakeService<Unnamed>>()), std::runtime_error);
    // A service of another type under the resolved name is not found either.
    registry.Provide(std::make_shared<FakeService<Ovra::IAnalyticsManager>>());
    // The requested type resolves to the name of its first interface, and that slot is filled. The
    // stored object is of another type, though, so the result is a plain "not found" and not a
    // wrong pointer.
    EXPECT_EQ((FailureOf<FakeService<Ovra::IAnalyticsManager, Ovra::ILogManager>>(registry)),
              "Cannot find the requested service: OvraIAnalyticsManager");
}

TEST(ServiceLocatorTest, TheSceneLoaderIsStoredWithoutThePackagePrefix) {
    Ovra::Internal::ServiceNameCache names;
    // The other names seen here start with "Ovra", as in OvraILogManager, so code that builds a
    // name from the type alone would miss this one.
    EXPECT_EQ(names.GetServiceName<Ovra::ISceneLoader>(), "ISceneLoader");
    auto loader = std::make_shared<FakeService<Ovra::ISceneLoader>>();
    Ovra::ServiceLocator::Provide(loader);
    EXPECT_EQ(Ovra::ServiceLocator::Resolve<Ovra::ISceneLoader>(), loader);
}

} // namespace

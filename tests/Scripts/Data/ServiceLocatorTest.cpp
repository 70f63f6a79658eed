// The game's service registry: lookup by type and its two contract failures.
#include "Data/ServiceLocator.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Each test registers its own types: the registry lives as long as the process.
struct IAds {
    virtual ~IAds() = default;
    virtual int Shown() const = 0;
};
struct Ads final : IAds {
    int Shown() const override { return 3; }
};
// Separate empty types, because an entry left by one test would otherwise be seen by the next.
struct NeverRegistered {};
struct RegisteredAsNull {};
struct RegisteredTwice {};

TEST(ServiceLocator, ReturnsTheObjectRegisteredUnderItsInterface) {
    auto ads = std::make_shared<Ads>();
    // The interface has to be named. Left to deduction from the pointer, the service would be
    // filed under Ads and the lookup by IAds would fail.
    Dominoes::ServiceLocator::AddService<IAds>(ads);
    const auto found = Dominoes::ServiceLocator::GetService<IAds>();
    EXPECT_EQ(found.get(), ads.get());
    EXPECT_EQ(found->Shown(), 3);
}

TEST(ServiceLocator, AnUnregisteredTypeRaisesTheFixedMessage) {
    try {
        Dominoes::ServiceLocator::GetService<NeverRegistered>();
        // Reached only when the lookup did not throw; an exception of another type escapes the
        // catch and fails the test as well.
        FAIL() << "no error raised";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "The requested service is not registered");
    }
}

TEST(ServiceLocator, ANullRegistrationReadsBackAsNull) {
    // A null entry still counts as registered, so the lookup returns null where an unknown type
    // throws. Callers cannot take a returned pointer as non-null.
    Dominoes::ServiceLocator::AddService<RegisteredAsNull>(nullptr);
    EXPECT_EQ(Dominoes::ServiceLocator::GetService<RegisteredAsNull>(), nullptr);
}

TEST(ServiceLocator, RegisteringATypeTwiceFailsAndKeepsTheFirst) {
    auto first = std::make_shared<RegisteredTwice>();
    Dominoes::ServiceLocator::AddService(first);
    EXPECT_THROW(Dominoes::ServiceLocator::AddService(std::make_shared<RegisteredTwice>()),
                 std::invalid_argument);
    EXPECT_EQ(Dominoes::ServiceLocator::GetService<RegisteredTwice>(), first);
}

} // namespace

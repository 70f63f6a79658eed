// Plugin bootstrap order and one adapter per plugin interface.
#include "Runtime/Core/PluginManager.h"

#include "Runtime/Ads/Adapters/IAdColony.h"
#include "support/OvraTestHost.h"

#include <gtest/gtest.h>

namespace {

struct FakeAdColony : Ovra::IAdColony {
    explicit FakeAdColony(bool device, std::function<void()> destroyer)
        : device(device), destroyer(std::move(destroyer)) {}
    bool device;
    std::function<void()> destroyer;
};

class NotInTheTable : public Ovra::IPlugin {};

Ovra::PluginManager::PluginFactory FactoryFor(bool device) {
    return [device](auto, auto, std::function<void()> destroyer) {
        return std::make_shared<FakeAdColony>(device, std::move(destroyer));
    };
}

class PluginManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ovra::PluginManager::SetFactories<Ovra::IAdColony>(FactoryFor(true), FactoryFor(false));
    }
    void TearDown() override { Ovra::PluginManager::SetFactories<Ovra::IAdColony>({}, {}); }
};

TEST_F(PluginManagerTest, StartUpTellsTheNativeSideInOrder) {
    OvraTest::OvraTestHost host;
    std::vector<std::string> operations;
    for (const auto& m : host.native.Recorder()->Messages()) {
        operations.push_back(m.operation + " " + m.tag);
    }
    EXPECT_EQ(operations, (std::vector<std::string>{"setActivity Dominoes", "initializePlugins 2.10.3",
                                                    "initialize ", "initialize TarnThread"}));
    EXPECT_TRUE(Ovra::PluginManager::IsInitialized());
}

TEST_F(PluginManagerTest, APluginIsCreatedOnceAndAddedOnce) {
    OvraTest::OvraTestHost host;
    auto first = Ovra::PluginManager::CreatePlugin<Ovra::IAdColony>();
    auto second = Ovra::PluginManager::CreatePlugin<Ovra::IAdColony>();
    EXPECT_EQ(first, second);
    EXPECT_EQ(host.native.Recorder()->Count("addPlugin", "AdColony"), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<FakeAdColony>(first)->device);

    std::dynamic_pointer_cast<FakeAdColony>(first)->destroyer();
    EXPECT_EQ(host.native.Recorder()->Count("removePlugin", "AdColony"), 1u);
    EXPECT_NE(Ovra::PluginManager::CreatePlugin<Ovra::IAdColony>(), first);
}

TEST_F(PluginManagerTest, AHostWithoutNativeSideTakesTheNoDeviceAdapter) {
    OvraTest::OvraTestHost host(Native::NativeSideKind::None);
    auto plugin = std::dynamic_pointer_cast<FakeAdColony>(Ovra::PluginManager::CreatePlugin<Ovra::IAdColony>());
    ASSERT_NE(plugin, nullptr);
    EXPECT_FALSE(plugin->device);
}

TEST_F(PluginManagerTest, UnknownOrUnbuildablePluginsFailWithoutTellingTheNativeSide) {
    OvraTest::OvraTestHost host;
    EXPECT_THROW(Ovra::PluginManager::CreatePlugin<NotInTheTable>(), std::out_of_range);
    Ovra::PluginManager::SetFactories<Ovra::IAdColony>({}, {});
    EXPECT_THROW(Ovra::PluginManager::CreatePlugin<Ovra::IAdColony>(), std::runtime_error);
    EXPECT_EQ(host.native.Recorder()->Count("addPlugin", "AdColony"), 0u);
}

} // namespace

// Remote configuration through Firebase: defaults until the SDK is ready, a fetch every run, and activation
// of that fetch at start only when it arrives within the start-up window (else at the next run's start).
#pragma once

#include "Runtime/Services/IDataManager.h"
#include "Runtime/Services/IFirebaseSdk.h"
#include "Runtime/Services/IRemoteConfigManager.h"

#include <memory>
#include <optional>
#include <tuple>

namespace Ovra {

// Owned through std::shared_ptr (its start-up holds on to it).
class FirebaseRemoteConfigManager final : public IRemoteConfigManager,
                                          public std::enable_shared_from_this<FirebaseRemoteConfigManager> {
public:
    using ServiceInterfaces = ServiceInterfaceList<IRemoteConfigManager>;

    static constexpr const char* DATA_KEY = "ovra_firebase_remote_config";

    // The record of the last activated fetch, stored as {"fetch_time": unix seconds}.
    struct Data {
        std::int32_t fetch_time = 0;
        static constexpr auto Fields = std::tuple(Field("fetch_time", &Data::fetch_time));
    };

    FirebaseRemoteConfigManager(std::shared_ptr<IDataManager> dataManager, RemoteConfigDefaults defaults);

    Task<bool> Initialize() override;
    void Destroy() override {}

    // Before the SDK is ready: the default, which must exist (std::out_of_range otherwise) and have the asked
    // type (std::invalid_argument otherwise).
    bool GetBool(const std::string& key) override;
    double GetDouble(const std::string& key) override;
    std::string GetString(const std::string& key) override;

    bool IsInitialized() const { return _initialized; }
    bool IsFetched() const { return _fetched; }

private:
    static Task<bool> InitializeImpl(std::shared_ptr<FirebaseRemoteConfigManager> self);
    static Task<bool> StartImpl(std::shared_ptr<FirebaseRemoteConfigManager> self);
    static Task<void> Activate(std::shared_ptr<FirebaseRemoteConfigManager> self);
    void LoadData();
    template <class T>
    const T& Default(const std::string& key, const char* typeName) const;

    std::shared_ptr<IDataManager> _dataManager;
    RemoteConfigDefaults _defaults;
    std::shared_ptr<IFirebaseSdk> _impl;
    std::optional<Task<bool>> _initializer;
    bool _initialized = false;
    Data _data;
    bool _fetched = false;
};

} // namespace Ovra

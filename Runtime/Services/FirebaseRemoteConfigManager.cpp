// Remote configuration start-up, activation and lookups.
#include "Runtime/Services/FirebaseRemoteConfigManager.h"

#include "Engine2D/Log.h"
#include "Runtime/Services/FirebaseManager.h"
#include "Runtime/Services/FirebaseRuntime.h"
#include "Runtime/Services/StartWindow.h"

#include <stdexcept>

namespace Ovra {

// Serves configuration values from the supplied defaults until Firebase is ready, and from the SDK
// afterwards. Start-up loads the stored record, activates what an earlier run fetched, gives the
// SDK its defaults and then fetches anew. InitializeImpl waits a limited time for that and
// activates the new fetch if it has arrived. The getters switch source on _initialized, which is
// set before the fetch, so they do not wait for the network.
FirebaseRemoteConfigManager::FirebaseRemoteConfigManager(std::shared_ptr<IDataManager> dataManager,
                                                         RemoteConfigDefaults defaults)
    : _dataManager(std::move(dataManager)), _defaults(std::move(defaults)) {
    // Checks the member, since the parameter has been moved from by now.
    if (!_dataManager) {
        throw std::invalid_argument("The remote configuration needs a data manager");
    }
}

Task<bool> FirebaseRemoteConfigManager::Initialize() {
    if (!_initializer) {
        _initializer = InitializeImpl(shared_from_this());
    }
    return *_initializer;
}

Task<bool> FirebaseRemoteConfigManager::InitializeImpl(std::shared_ptr<FirebaseRemoteConfigManager> self) {
    // Awaited outside the start window, so the time storage needs does not use up the time allowed
    // for Firebase.
    co_await self->_dataManager->Initialize();
    co_await Internal::StartWindow::WaitFor(StartImpl(self));
    // Read once, when the wait ends. A fetch completing later still sets _fetched, but its values
    // wait for the Activate in the next run's StartImpl. A set flag also means _impl is there,
    // which Activate needs.
    if (self->_fetched) {
        co_await Activate(self);
    }
    co_return true;
}

Task<bool> FirebaseRemoteConfigManager::StartImpl(std::shared_ptr<FirebaseRemoteConfigManager> self) {
    const bool stored = co_await self->_dataManager->Initialize();
    if (!stored) {
        co_return false;
    }
    const bool ready = co_await FirebaseManager::Initialize();
    if (!ready) {
        co_return false;
    }
    self->LoadData();
    self->_impl = FirebaseRuntime::Find();
    // A configuration fetched by an earlier run becomes active now.
    co_await Activate(self);
    co_await self->_impl->SetDefaultsAsync(self->_defaults);
    // Set only after the defaults are in the SDK, so a getter never asks it for a key before it
    // knows the default.
    self->_initialized = true;
    // Zero expiry: always ask the server, never the cache.
    co_await self->_impl->FetchAsync(0.0);
    self->_fetched = true;
    co_return true;
}

Task<void> FirebaseRemoteConfigManager::Activate(std::shared_ptr<FirebaseRemoteConfigManager> self) {
    const ConfigInfo info = self->_impl->RemoteConfigInfo();
    // Without a successful last fetch there is nothing to activate, and the stored record stays as
    // it was.
    if (info.LastFetchStatus != LastFetchStatus::Success) {
        co_return;
    }
    const bool activated = co_await self->_impl->ActivateAsync();
    if (activated) {
        // Milliseconds become whole seconds: 1700000000123 is stored as 1700000000.
        self->_data.fetch_time = static_cast<std::int32_t>(info.FetchTimeMilliseconds / 1000);
        self->_dataManager->Set(DATA_KEY, self->_data);
    }
}

void FirebaseRemoteConfigManager::LoadData() {
    try {
        _data = _dataManager->Get(DATA_KEY, Data{});
    } catch (const std::exception& e) {
        // Left as stored: it is replaced only by the record of the next activation.
        Engine2D::Log::Warning(std::string("FirebaseRemoteConfigManager: the stored ") + DATA_KEY +
                               " cannot be read (" + e.what() + "); starting from fetch_time 0");
        _data = Data{};
    }
}

template <class T>
const T& FirebaseRemoteConfigManager::Default(const std::string& key, const char* typeName) const {
    // at() throws std::out_of_range for an unknown key. The type must match exactly, as get_if
    // does not convert: a default held as the string "1.5" fails in GetDouble.
    const RemoteConfigDefault& value = _defaults.at(key);
    const T* typed = std::get_if<T>(&value);
    if (typed == nullptr) {
        throw std::invalid_argument("The remote configuration default of " + key + " is not a " + typeName);
    }
    return *typed;
}

bool FirebaseRemoteConfigManager::GetBool(const std::string& key) {
    // Only the chosen side is evaluated, so once the SDK is ready a key without a default no
    // longer throws here; the other getters work alike.
    return _initialized ? _impl->GetValue(key).BooleanValue : Default<bool>(key, "bool");
}

double FirebaseRemoteConfigManager::GetDouble(const std::string& key) {
    return _initialized ? _impl->GetValue(key).DoubleValue : Default<double>(key, "double");
}

std::string FirebaseRemoteConfigManager::GetString(const std::string& key) {
    return _initialized ? _impl->GetValue(key).StringValue : Default<std::string>(key, "string");
}

} // namespace Ovra

// The game's Facebook front: starts the SDK, logs the player in and out, and tells the screens that asked.
#pragma once

#include "Monetisation/FacebookUser.h"
#include "Native/Facebook/IFacebookSdk.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Dominoes {

class FacebookAgent {
public:
    // A callback is known by its object: adding the same one twice keeps one.
    using Callback = std::shared_ptr<const std::function<void(bool)>>;

    static FacebookAgent& instance();
    // The SDK the agent talks to (the program's, or a test's); null leaves every login failing.
    static void SetSdk(std::shared_ptr<Native::IFacebookSdk> sdk);
    static const std::shared_ptr<Native::IFacebookSdk>& Sdk();

    // Only the first call starts the SDK.
    void Initialize();
    void AddLoginCallback(const Callback& callback);
    void RemoveLoginCallback(const Callback& callback);
    void AddLogoutCallback(const Callback& callback);
    void RemoveLogoutCallback(const Callback& callback);
    void LogIn(const Callback& callback = nullptr);
    void LogOut();
    // The access token's text while the SDK has a logged-in user, else "".
    std::string GetToken() const;

    bool initialized() const { return _initialized; }
    bool isLogedIn() const { return _isLogedIn; }
    const FacebookUser& user() const { return _user; }

    // Forgets the login and the callbacks, as a fresh run has them (the end of a run, or a test).
    void Reset();

private:
    void HandleLoginResult(const std::optional<Native::FacebookLoginResult>& result);
    void TellLogin(bool loggedIn);

    bool _started = false;
    bool _initialized = false;
    bool _isLogedIn = false;
    FacebookUser _user;
    // Insertion order, each once.
    std::vector<Callback> loginCallbacks;
    std::vector<Callback> logoutCallbacks;
};

} // namespace Dominoes

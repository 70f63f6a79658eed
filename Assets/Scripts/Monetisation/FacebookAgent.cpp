// Start-up, login and logout through the Facebook SDK.
#include "Monetisation/FacebookAgent.h"

#include "Engine2D/Log.h"

#include <algorithm>

namespace Dominoes {

namespace {

// Runs Facebook start-up, login and logout over one replaceable SDK pointer, which is kept outside
// the agent. Initialize must have been answered by the SDK before LogIn will ask it for anything;
// until then a login is answered as failed. A login result passes through HandleLoginResult, which
// updates the agent's state and then tells the registered login callbacks.
const std::vector<std::string> READ_PERMISSIONS{"public_profile", "email"};

std::shared_ptr<Native::IFacebookSdk>& CurrentSdk() {
    static std::shared_ptr<Native::IFacebookSdk> sdk;
    return sdk;
}

// Null callbacks are kept out here, which lets Tell call through the pointers unchecked. Equality
// compares the pointers, not the functions they hold.
void AddOnce(std::vector<FacebookAgent::Callback>& set, const FacebookAgent::Callback& callback) {
    if (callback && std::find(set.begin(), set.end(), callback) == set.end()) {
        set.push_back(callback);
    }
}

void Remove(std::vector<FacebookAgent::Callback>& set, const FacebookAgent::Callback& callback) {
    set.erase(std::remove(set.begin(), set.end(), callback), set.end());
}

// A copy: a callback may add or remove callbacks while the set is told.
void Tell(std::vector<FacebookAgent::Callback> set, bool value) {
    for (const auto& callback : set) {
        (*callback)(value);
    }
}

} // namespace

FacebookAgent& FacebookAgent::instance() {
    static FacebookAgent agent;
    return agent;
}

void FacebookAgent::SetSdk(std::shared_ptr<Native::IFacebookSdk> sdk) {
    CurrentSdk() = std::move(sdk);
}

const std::shared_ptr<Native::IFacebookSdk>& FacebookAgent::Sdk() {
    return CurrentSdk();
}

void FacebookAgent::Initialize() {
    if (_started) {
        return;
    }
    // Set before the SDK is looked at, so a call made without an SDK also counts as the first one,
    // until Reset.
    _started = true;
    _user = FacebookUser{};
    if (!Sdk()) {
        Engine2D::Log::Warning("There is no Facebook SDK; logins are answered as failed");
        return;
    }
    // Start-up counts as complete only when the SDK calls back, so the started and initialized
    // flags can differ for a while.
    Sdk()->Init([] {
        instance()._initialized = true;
        Engine2D::Log::Info("==>>FB INTIT COMPLETE");
    });
}

void FacebookAgent::AddLoginCallback(const Callback& callback) {
    AddOnce(loginCallbacks, callback);
}
void FacebookAgent::RemoveLoginCallback(const Callback& callback) {
    Remove(loginCallbacks, callback);
}
void FacebookAgent::AddLogoutCallback(const Callback& callback) {
    AddOnce(logoutCallbacks, callback);
}
void FacebookAgent::RemoveLogoutCallback(const Callback& callback) {
    Remove(logoutCallbacks, callback);
}

void FacebookAgent::LogIn(const Callback& callback) {
    AddLoginCallback(callback);
    // The early answers here and below go to the given callback alone; only a result from the SDK
    // is told to the whole set. The callback stays registered either way.
    if (!_initialized || !Sdk()) {
        if (callback) {
            (*callback)(false);
        }
        return;
    }
    if (_isLogedIn) {
        if (callback) {
            (*callback)(true);
        }
        return;
    }
    Sdk()->LogInWithReadPermissions(READ_PERMISSIONS, [](std::optional<Native::FacebookLoginResult> result) {
        instance().HandleLoginResult(result);
    });
}

void FacebookAgent::HandleLoginResult(const std::optional<Native::FacebookLoginResult>& result) {
    if (!result) {
        Engine2D::Log::Info("Null Response");
        TellLogin(false);
        return;
    }
    // An error, a cancelled dialog and an empty raw result all count as a failed login.
    if (!result->error.empty() || result->cancelled || result->rawResult.empty()) {
        TellLogin(false);
        return;
    }
    // The user id comes from the SDK's current token, not from the login result.
    const auto token = Sdk() ? Sdk()->CurrentAccessToken() : std::nullopt;
    if (!token || token->userId.empty()) {
        Engine2D::Log::Warning("The Facebook login answered without a user; the player stays logged out");
        TellLogin(false);
        return;
    }
    // The state is updated before the callbacks run, so they already see the player as logged in.
    _isLogedIn = true;
    _user.UpdateInfo(token->userId, "");
    TellLogin(true);
}

void FacebookAgent::TellLogin(bool loggedIn) {
    Tell(loginCallbacks, loggedIn);
}

void FacebookAgent::LogOut() {
    // Cleared even without an SDK, and before the logout callbacks are told.
    _isLogedIn = false;
    if (Sdk()) {
        Sdk()->LogOut();
    }
    Tell(logoutCallbacks, true);
}

std::string FacebookAgent::GetToken() const {
    // Asks the SDK, not the agent's own login flag.
    if (!Sdk() || !Sdk()->IsLoggedIn()) {
        return "";
    }
    const auto token = Sdk()->CurrentAccessToken();
    return token ? token->tokenString : "";
}

// The SDK pointer survives this, but the started flag does not, so Initialize can start the SDK
// again.
void FacebookAgent::Reset() {
    *this = FacebookAgent{};
}

} // namespace Dominoes

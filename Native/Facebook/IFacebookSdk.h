// The Facebook SDK as the game uses it: start-up, app activation, login with read permissions, logout and
// the current access token. Every callback runs on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Native {

struct FacebookAccessToken {
    std::string tokenString;
    std::string userId;
};

// What a login answers; an absent result means the SDK gave no answer at all.
struct FacebookLoginResult {
    std::string error;
    bool cancelled = false;
    std::string rawResult;
};

class IFacebookSdk {
public:
    using LoginHandler = std::function<void(std::optional<FacebookLoginResult> result)>;

    virtual ~IFacebookSdk() = default;
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginHandler handler) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    // Null while nobody is logged in.
    virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
};

} // namespace Native

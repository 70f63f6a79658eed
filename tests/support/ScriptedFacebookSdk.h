// A Facebook SDK that answers a login when the test says so and counts what it was asked.
#pragma once

#include "Native/Facebook/IFacebookSdk.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

class ScriptedFacebookSdk final : public Native::IFacebookSdk {
public:
    void Init(std::function<void()> onInitComplete) override {
        ++inits;
        initialized = true;
        onInitComplete();
    }
    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override { ++activations; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  LoginHandler handler) override {
        asked = permissions;
        ++logins;
        pending = std::move(handler);
    }
    void LogOut() override {
        ++logouts;
        token.reset();
    }
    bool IsLoggedIn() const override { return token.has_value(); }
    std::optional<Native::FacebookAccessToken> CurrentAccessToken() const override { return token; }
    void Answer(std::optional<Native::FacebookLoginResult> result) { pending(std::move(result)); }
    // The SDK's side of a login that went through for `userId`.
    void AnswerLoggedIn(const std::string& userId) {
        token = Native::FacebookAccessToken{"token-of-" + userId, userId};
        Answer(Native::FacebookLoginResult{"", false, R"({"granted":true})"});
    }

    bool initialized = false;
    int inits = 0;
    int activations = 0;
    int logins = 0;
    int logouts = 0;
    std::vector<std::string> asked;
    std::optional<Native::FacebookAccessToken> token;
    LoginHandler pending;
};

} // namespace TestSupport

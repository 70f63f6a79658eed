// The Facebook SDK of a desktop: records every call and answers a login as a setting says (a test user
// logs in, the player cancels, or the SDK reports an error), each answer in a later frame.
#pragma once

#include "Native/Facebook/IFacebookSdk.h"
#include "Native/MessageRecorder.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Native {

class DesktopFacebookSdk final : public IFacebookSdk {
public:
    enum class LoginAnswer {
        TestUser,
        Cancel,
        Error
    };
    // Runs an answer on the main thread in a later frame.
    using Post = std::function<void(std::function<void()>)>;

    static constexpr const char* TEST_USER_ID = "100000000000001";

    // "test_user", "cancel" or "error"; anything else is not an answer.
    static std::optional<LoginAnswer> ParseAnswer(std::string_view setting);

    DesktopFacebookSdk(std::shared_ptr<MessageRecorder> recorder, LoginAnswer answer, Post post);

    void Init(std::function<void()> onInitComplete) override;
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginHandler handler) override;
    void LogOut() override;
    bool IsLoggedIn() const override { return _token.has_value(); }
    std::optional<FacebookAccessToken> CurrentAccessToken() const override { return _token; }

private:
    FacebookLoginResult Answer();

    std::shared_ptr<MessageRecorder> _recorder;
    LoginAnswer _answer;
    Post _post;
    bool _initialized = false;
    std::vector<std::function<void()>> _waitingForInit;
    std::optional<FacebookAccessToken> _token;
    // Answers that arrive after the SDK went are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Native

// Recorded calls and scripted answers of the desktop Facebook SDK.
#include "Native/Facebook/DesktopFacebookSdk.h"

#include <nlohmann/json.hpp>

namespace Native {

namespace {

// Stands in for the Facebook SDK on the desktop: it records the calls and answers logins from a
// script chosen at construction. Init and login finish in jobs handed to `_post`, each of which
// first checks a weak flag and does nothing once the SDK object is gone. Login sets the access
// token that LogOut clears.
constexpr const char* OPERATION = "facebook";
constexpr const char* TEST_TOKEN = "desktop-test-access-token";

// "email" and "user_friends" become "email,user_friends"; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& items) {
    std::string joined;
    for (const auto& item : items) {
        joined += (joined.empty() ? "" : ",") + item;
    }
    return joined;
}

} // namespace

// Matches exactly, so "Cancel" is not recognised; the caller decides what an unknown setting
// means.
std::optional<DesktopFacebookSdk::LoginAnswer> DesktopFacebookSdk::ParseAnswer(std::string_view setting) {
    if (setting == "test_user") {
        return LoginAnswer::TestUser;
    }
    if (setting == "cancel") {
        return LoginAnswer::Cancel;
    }
    if (setting == "error") {
        return LoginAnswer::Error;
    }
    return std::nullopt;
}

DesktopFacebookSdk::DesktopFacebookSdk(std::shared_ptr<MessageRecorder> recorder, LoginAnswer answer, Post post)
    : _recorder(std::move(recorder)), _answer(answer), _post(std::move(post)) {}

// A second call while the start is under way waits for the same start.
void DesktopFacebookSdk::Init(std::function<void()> onInitComplete) {
    if (_initialized) {
        if (onInitComplete) {
            onInitComplete();
        }
        return;
    }
    // Even an empty callback is queued, because the queue's length tells whether a start is
    // already under way.
    _waitingForInit.push_back(std::move(onInitComplete));
    if (_waitingForInit.size() > 1) {
        return;
    }
    _recorder->Record(OPERATION, "Init");
    _post([this, alive = std::weak_ptr<bool>(_alive)] {
        if (alive.expired()) {
            return;
        }
        // Set before the callbacks run, so an Init called from one of them completes at once.
        _initialized = true;
        // Moved out first, so the loop doesn't walk a list that a callback could change.
        const auto waiting = std::move(_waitingForInit);
        _waitingForInit.clear();
        for (const auto& done : waiting) {
            if (done) {
                done();
            }
        }
    });
}

void DesktopFacebookSdk::ActivateApp() {
    _recorder->Record(OPERATION, "ActivateApp");
}

void DesktopFacebookSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                  LoginHandler handler) {
    _recorder->Record(OPERATION, "LogInWithReadPermissions", Joined(permissions));
    _post([this, alive = std::weak_ptr<bool>(_alive), handler = std::move(handler)] {
        if (alive.expired()) {
            return;
        }
        const auto result = Answer();
        if (handler) {
            handler(result);
        }
    });
}

// Only the test user's answer sets the token; a cancelled or failed login leaves an earlier one in
// place.
FacebookLoginResult DesktopFacebookSdk::Answer() {
    FacebookLoginResult result;
    switch (_answer) {
    case LoginAnswer::TestUser:
        _token = FacebookAccessToken{TEST_TOKEN, TEST_USER_ID};
        result.rawResult = nlohmann::json{{"user_id", TEST_USER_ID}}.dump();
        break;
    case LoginAnswer::Cancel:
        result.cancelled = true;
        result.rawResult = R"({"cancelled":true})";
        break;
    case LoginAnswer::Error:
        result.error = "The desktop Facebook SDK is set to fail every login";
        break;
    }
    return result;
}

void DesktopFacebookSdk::LogOut() {
    _recorder->Record(OPERATION, "LogOut");
    _token.reset();
}

} // namespace Native

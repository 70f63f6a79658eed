// Start and end of the Facebook and Adjust fronts.
#include "App/SocialServices.h"

#include "Engine2D/Engine.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Log.h"
#include "Monetisation/AdjustManager.h"
#include "Monetisation/DownloadHelper.h"
#include "Monetisation/FacebookAgent.h"
#include "Monetisation/FacebookAppEvent.h"
#include "Native/Facebook/DesktopFacebookSdk.h"
#include "Runtime/Core/MainThread.h"

#if DOMINOES_WITH_SDL
#include "Engine2D/Sdl/SdlPictureDecoder.h"
#endif

namespace SocialServices {

namespace {

// Chooses the Facebook SDK and picture decoder for a run and withdraws them at its end. Configure
// builds the desktop SDK only for a desktop native side, with its login answer taken from the
// settings. Stop clears the users of the SDK first and the SDK itself after them.
Native::DesktopFacebookSdk::LoginAnswer LoginAnswer(const Dominoes::BuildSettings& settings) {
    if (const auto answer = Native::DesktopFacebookSdk::ParseAnswer(settings.FacebookDesktopLogin())) {
        return *answer;
    }
    Engine2D::Log::Warning(
        "The facebook_desktop_login setting must be test_user, cancel or error; using error");
    return Native::DesktopFacebookSdk::LoginAnswer::Error;
}

std::shared_ptr<Native::IFacebookSdk> DesktopSdk(const Dominoes::BuildSettings& settings,
                                                 const Native::NativeSide& native) {
    // Fetched once and captured by the callback, which hands each answer to the dispatcher instead
    // of calling it directly.
    auto dispatcher = Ovra::Internal::MainThread::Dispatcher();
    return std::make_shared<Native::DesktopFacebookSdk>(
        native.Recorder(), LoginAnswer(settings),
        [dispatcher](std::function<void()> answer) { dispatcher->Dispatch(std::move(answer)); });
}

} // namespace

void Configure(const Dominoes::BuildSettings& settings, const Native::NativeSide& native) {
#if DOMINOES_WITH_SDL
    Dominoes::DownloadHelper::Configure(Engine2D::SdlPictureDecoder::Decode);
#endif
    // Without a desktop side the SDK is set to null, which also replaces one set earlier.
    Dominoes::FacebookAgent::SetSdk(native.Desktop() ? DesktopSdk(settings, native) : nullptr);
}

void Stop() {
    // Asking first lets Stop run when no engine is current.
    if (Engine2D::Engine::HasCurrent()) {
        if (auto* activations =
                Engine2D::Engine::Current().GetSceneGraph().FindObjectOfType<FacebookAppEvent>()) {
            Engine2D::GameObject::Destroy(activations->GetGameObject());
        }
    }
    Dominoes::AdjustManager::GetInstacce().Reset();
    // The agent is reset while its SDK is still set; the SDK is cleared only afterwards.
    Dominoes::FacebookAgent::instance().Reset();
    Dominoes::FacebookAgent::SetSdk(nullptr);
    Dominoes::DownloadHelper::Configure({});
}

} // namespace SocialServices

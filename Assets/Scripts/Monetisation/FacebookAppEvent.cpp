// App activation reports.
#include "Monetisation/FacebookAppEvent.h"

#include "Engine2D/Engine.h"
#include "Engine2D/GameObject.h"
#include "Monetisation/FacebookAgent.h"

// Puts a listener component on its own lasting object and reports an app activation whenever focus
// is gained. The listener lives from Awake to OnDestroy.
FacebookAppEvent* FacebookAppEvent::Install() {
    auto& graph = Engine2D::Engine::Current().GetSceneGraph();
    auto* object = graph.CreateObject("FacebookAppEvent");
    graph.DontDestroyOnLoad(object);
    return object->AddComponent<FacebookAppEvent>();
}

void FacebookAppEvent::ReportActivation() {
    const auto& sdk = Dominoes::FacebookAgent::Sdk();
    if (!sdk) {
        return;
    }
    if (sdk->IsInitialized()) {
        sdk->ActivateApp();
        return;
    }
    // The activation waits for the SDK to answer its start. The weak pointer keeps this callback
    // from extending the SDK's life, even if the SDK stores it.
    sdk->Init([weak = std::weak_ptr<Native::IFacebookSdk>(sdk)] {
        if (const auto ready = weak.lock()) {
            ready->ActivateApp();
        }
    });
}

void FacebookAppEvent::Awake() {
    _listener = Engine2D::ApplicationFocus::AddListener([](bool focused) {
        if (focused) {
            ReportActivation();
        }
    });
}

void FacebookAppEvent::OnDestroy() {
    Engine2D::ApplicationFocus::RemoveListener(_listener);
}

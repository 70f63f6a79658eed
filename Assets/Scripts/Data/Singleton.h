// One shared scene component of a type, found or created on first use and kept through scene loads.
#pragma once

#include "Engine2D/Component.h"
#include "Engine2D/Engine.h"
#include "Engine2D/Log.h"
#include "Runtime/Core/TypeName.h"

#include <atomic>
#include <mutex>

template <typename T>
class Singleton : public Engine2D::Component {
public:
    // Null after shut-down, with a warning: callers that run while the app closes must tolerate it.
    static T* Instance() {
        if (m_ShuttingDown) {
            Engine2D::Log::Warning("[Singleton] Instance '" + Ovra::Internal::QualifiedTypeName<T>() +
                                   "' already destroyed. Returning null.");
            return nullptr;
        }
        std::lock_guard lock(m_Lock);
        if (m_Instance == nullptr) {
            auto& graph = Engine2D::Engine::Current().GetSceneGraph();
            m_Instance = graph.template FindObjectOfType<T>();
            if (m_Instance == nullptr) {
                Engine2D::GameObject* object =
                    graph.CreateObject(Ovra::Internal::QualifiedTypeName<T>() + " (Singleton)");
                m_Instance = object->AddComponent<T>();
                graph.DontDestroyOnLoad(object);
            }
        }
        return m_Instance;
    }

    // The app shell calls this when the app quits: nothing is handed out or created from then on.
    static void OnApplicationQuit() { m_ShuttingDown = true; }
    // A new run of the app in the same process (the program run again, as its tests do) starts with no
    // instance and hands one out again.
    static void Reopen() {
        std::lock_guard lock(m_Lock);
        if (m_Instance == nullptr) {
            m_ShuttingDown = false;
        }
    }

protected:
    // Only the instance's own end shuts the type down: a stray second copy going away must not take
    // the shared one with it.
    void OnDestroy() override {
        std::lock_guard lock(m_Lock);
        if (m_Instance == this) {
            m_ShuttingDown = true;
            m_Instance = nullptr;
        }
    }

    static inline std::atomic<bool> m_ShuttingDown = false;
    static inline std::mutex m_Lock;
    static inline T* m_Instance = nullptr;
};

// One shared instance of a class, created on first use, kept for the life of the app.
#pragma once

#include "Data/TypeName.h"
#include "Engine2D/Log.h"

#include <atomic>
#include <memory>
#include <mutex>

template <typename T>
class Singleton {
public:
    // Null after shut-down, with a warning: callers that run while the app closes must tolerate it.
    static T* Instance() {
        std::lock_guard lock(m_Lock);
        if (m_ShuttingDown) {
            Engine2D::Log::Warning("[Singleton] Instance '" + ::TypeName<T>() +
                                   "' already destroyed. Returning null.");
            return nullptr;
        }
        if (m_Instance == nullptr) {
            m_Owned = std::make_unique<T>();
            m_Instance = m_Owned.get();
            m_Created = m_Owned.get();
        }
        return m_Instance;
    }

    // The app is quitting: no instance is handed out or created from now on.
    static void OnApplicationQuit() {
        std::lock_guard lock(m_Lock);
        m_ShuttingDown = true;
    }

    // Destroys the instance, as the scene does when its object goes; Instance() answers null from then on.
    static void DestroyInstance() {
        std::unique_ptr<T> owned;
        {
            std::lock_guard lock(m_Lock);
            owned = std::move(m_Owned);
        }
    }

protected:
    Singleton() = default;
    // A destroyed instance is never recreated: late callers during shut-down would otherwise build a
    // fresh one with none of the state the app had.
    ~Singleton() {
        if (m_Created == this) {
            m_ShuttingDown = true;
            m_Instance = nullptr;
            m_Created = nullptr;
        }
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static inline std::atomic<bool> m_ShuttingDown = false;
    static inline std::mutex m_Lock;
    static inline T* m_Instance = nullptr;

private:
    static inline std::unique_ptr<T> m_Owned;
    // The base part of the instance, so the destructor can recognise it without a downcast.
    static inline Singleton* m_Created = nullptr;
};

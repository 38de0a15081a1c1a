#pragma once

#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/TypeName.h"

namespace game {

// Gives a component type one lazily created, process-wide instance that survives scene changes,
// and hands out none once the application is shutting down.
template <class T>
class Singleton : public engine::Component {
  public:
    static T* Instance();
    static bool ShuttingDown() { return m_ShuttingDown; }
    // Forgets the instance and the shutdown flag: a fresh process, for test runs and batch tools.
    static void ResetForNewProcess();

    void OnApplicationQuit() override { m_ShuttingDown = true; }
    void OnDestroy() override;

  private:
    static inline bool m_ShuttingDown = false;
    static inline std::recursive_mutex m_Lock;
    static inline engine::Ref<T> m_Instance;
};

template <class T>
T* Singleton<T>::Instance() {
    if (m_ShuttingDown) {
        engine::LogWarning("[Singleton] Instance '" + TypeName<T>() +
                           "' already destroyed. Returning null.");
        return nullptr;
    }
    // The lock guards the creation; a live instance is handed out without taking it.
    if (T* live = m_Instance.get()) {
        return live;
    }
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    if (!m_Instance) {
        m_Instance = engine::FindObjectOfType<T>();
        if (!m_Instance) {
            engine::GameObject* holder = engine::GameObject::Create("");
            T* created = holder->AddComponent<T>();
            m_Instance = created;
            holder->SetName(TypeName<T>() + " (Singleton)");
            engine::DontDestroyOnLoad(holder);
        }
    }
    return m_Instance.get();
}

template <class T>
void Singleton<T>::OnDestroy() {
    if (m_Instance.get() == this) {
        m_ShuttingDown = true;
    }
}

template <class T>
void Singleton<T>::ResetForNewProcess() {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    m_ShuttingDown = false;
    m_Instance = nullptr;
}

}  // namespace game

#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace engine {

// A weak handle to a scene object or component. It reads as none once the target is destroyed,
// so it never dangles.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : raw_(target) {
        if (target != nullptr) {
            life_ = static_cast<Object*>(target)->weak_from_this();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        if (raw_ == nullptr || life_.expired() || static_cast<const Object*>(raw_)->IsDestroyed()) {
            return nullptr;
        }
        return raw_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

  private:
    T* raw_ = nullptr;
    std::weak_ptr<Object> life_;
};

}  // namespace engine

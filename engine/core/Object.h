#pragma once

#include <memory>
#include <string>

namespace engine {

// Common base of everything a scene holds; weak handles watch its lifetime.
class Object : public std::enable_shared_from_this<Object> {
  public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsDestroyed() const { return destroyed_; }

  protected:
    Object() = default;

  private:
    friend class World;
    friend class GameObject;
    bool destroyed_ = false;
};

}  // namespace engine

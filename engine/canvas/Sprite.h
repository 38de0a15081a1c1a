#pragma once

#include <string>

#include "engine/core/Vec2.h"

namespace engine {

// A picture by name (assets/pictures/<name>.svg) with its native size in pixels. A default
// sprite is the empty picture. Two sprites are the same picture when their names match.
class Sprite {
  public:
    Sprite() = default;
    Sprite(std::string name, Vec2 nativeSize) : name_(std::move(name)), nativeSize_(nativeSize) {}

    // The picture of that name, read once and cached. Names are plain names: one with '/', '\\'
    // or "..", or one without a readable SVG size, gives the empty sprite and a logged warning.
    static Sprite Load(const std::string& name);
    // Forgets cached sizes (tests that swap the assets folder).
    static void ClearCache();

    const std::string& name() const { return name_; }
    Vec2 nativeSize() const { return nativeSize_; }
    bool empty() const { return name_.empty(); }
    explicit operator bool() const { return !empty(); }
    bool operator==(const Sprite& other) const { return name_ == other.name_; }

  private:
    std::string name_;
    Vec2 nativeSize_{};
};

}  // namespace engine

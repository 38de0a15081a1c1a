#pragma once

#include <string>

#include "engine/core/Vec2.h"

namespace engine {

// A picture by name (assets/pictures/<name>.svg) with its native size in pixels. A default
// sprite is the empty picture. Two sprites are the same picture when their names match.
//
// A sprite is a handle to a name and size recorded once for the program's life: images take a
// new sprite at every picture change, and a handle is copied without copying the name.
class Sprite {
  public:
    Sprite() = default;
    Sprite(const std::string& name, Vec2 nativeSize);

    // The picture of that name, read once and cached. Names are plain names: one with '/', '\\'
    // or "..", or one without a readable SVG size, gives the empty sprite and a logged warning.
    static Sprite Load(const std::string& name);
    // Forgets cached sizes (tests that swap the assets folder).
    static void ClearCache();

    const std::string& name() const { return picture_ != nullptr ? picture_->name : NoName(); }
    Vec2 nativeSize() const { return picture_ != nullptr ? picture_->nativeSize : Vec2{}; }
    bool empty() const { return name().empty(); }
    explicit operator bool() const { return !empty(); }
    bool operator==(const Sprite& other) const {
        return picture_ == other.picture_ || name() == other.name();
    }

  private:
    struct Picture {
        std::string name;
        Vec2 nativeSize;
    };

    static const std::string& NoName();

    // None for the empty sprite; otherwise the record of its name and size, never freed.
    const Picture* picture_ = nullptr;
};

}  // namespace engine

#pragma once

#include <functional>
#include <string>

#include "engine/core/Vec2.h"

namespace engine {

class GameObject;

// A prefab: a name, a builder that fills a fresh root, and the root's placement. Templates live
// outside the loaded scenes; their placement may be changed at run time.
class Template {
  public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder builder, Vec2 localPosition = {}, Vec2 localScale = {1, 1})
        : name(std::move(name)),
          builder(std::move(builder)),
          localPosition(localPosition),
          localScale(localScale) {}

    std::string name;
    Builder builder;
    Vec2 localPosition;
    Vec2 localScale{1.0f, 1.0f};

    // Builds "<name>(Clone)" under `parent` at the template's placement, then wakes its active
    // parts.
    GameObject* Instantiate(GameObject* parent) const;
    // The same, placed at a world position.
    GameObject* Instantiate(GameObject* parent, Vec2 worldPosition) const;
};

}  // namespace engine

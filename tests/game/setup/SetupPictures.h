#pragma once

#include <string>

#include "engine/canvas/Sprite.h"

namespace setup_test {

// A picture known by its name alone: the profile screens compare pictures by name.
inline engine::Sprite Picture(const std::string& name) {
    return engine::Sprite(name, {128.0f, 128.0f});
}

}  // namespace setup_test

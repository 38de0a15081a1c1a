#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine {

// A failed SDL call: what was being done and SDL's own explanation.
class SdlError : public std::runtime_error {
  public:
    explicit SdlError(const std::string& doing)
        : std::runtime_error(doing + ": " + SDL_GetError()) {}
};

}  // namespace engine

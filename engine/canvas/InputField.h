#pragma once

#include "engine/canvas/InputFieldBase.h"

namespace engine {

// The plain text input field.
class InputField : public InputFieldBase {};

}  // namespace engine

#pragma once

#include "engine/canvas/InputFieldBase.h"

namespace engine {

// The rich-text input field: its text component is normally a RichLabel.
class RichInputField : public InputFieldBase {};

}  // namespace engine

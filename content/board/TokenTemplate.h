#pragma once

#include "engine/core/Template.h"

namespace content {

// The match's token, "Token": a button with the token's controller and its slide back to base,
// and, as its child, the icon that shows the colour's picture and pulses while the token may move.
// Instantiate it under a base square, then set its colour.
engine::Template MakeTokenTemplate();

}  // namespace content

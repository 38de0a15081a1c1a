#pragma once

#include "engine/core/Template.h"

namespace content {

// The match's die, "Dice": its six face objects (only the first shown; it carries the picture
// of every throw), the throwing die with its picture sequences, its flight and the controller.
engine::Template MakeDiceTemplate();

}  // namespace content

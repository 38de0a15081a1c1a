#pragma once

#include "engine/core/Template.h"

namespace content {

// The mark on a square a token would land on: a ring a little larger than a board cell, so
// that it still shows round a token standing there, and a button that takes the tap.
engine::Template MakeLandingMarkTemplate();

}  // namespace content

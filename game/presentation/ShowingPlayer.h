#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/LabelBase.h"
#include "engine/core/Ref.h"

namespace game {

// A picture and a name shown together for one seat.
struct ShowingPlayer {
    engine::Ref<engine::Image> ProfileImage;
    engine::Ref<engine::LabelBase> ProfileName;
};

}  // namespace game

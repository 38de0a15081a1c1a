#pragma once

#include <cstdint>
#include <string>

#include "engine/canvas/Color.h"
#include "engine/canvas/LabelBase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// One line of a finishing-order list: a place with its English ordinal suffix and a name.
class PlayerRankLabel : public engine::Component {
  public:
    engine::Ref<engine::LabelBase> rankLabel;
    engine::Ref<engine::LabelBase> nameLabel;

    // Shows the place as its number, a blank and the suffix ("1 st").
    void SetRank(int32_t rank);
    void SetName(const std::string& name);
    void SetNameLabelColor(engine::Color color);

    // "st", "nd", "rd", "th" for 1 to 4; the empty text for any other place.
    static std::string GetRankPostFix(int32_t rank);
};

}  // namespace game

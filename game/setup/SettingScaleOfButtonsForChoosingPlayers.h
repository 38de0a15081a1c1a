#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

enum class AxisWithoutZ { X = 0, Y = 1 };

// Shrinks a row or column of equal buttons that stand closer together than their size. The
// second element must lie at a higher coordinate than the first along the axis.
class SettingScaleOfButtonsForChoosingPlayers : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> SameElementsWhichScaleWillBeSet;  // two or more
    AxisWithoutZ OrderOfElements = AxisWithoutZ::X;
    float DecreaseOfSize = 0.1f;
    float SizeOfOneElement = 0.0f;  // interface units
    bool ShouldSizeOfOneElementBeCalculated = false;

    // Now and once more 0.1 s later, after the layout has settled.
    void Start() override;

    void FitElements();
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class PointerEventTable;
}  // namespace engine

namespace game {

// A pressed-look button: while held it shows the clicked picture and its text sits
// `DiffeerenceBetweenPositionsOfText` units lower. The released look is applied at creation, so
// the text rests that far above its authored place and drops back to it while held.
class ChangingSpriteOnClick : public engine::Component {
  public:
    engine::Sprite SpriteWhenIsNotClicked;
    engine::Sprite SpriteWhenIsClicked;
    bool DoesThisButtonHaveText = true;
    // Moves every child rather than only the first.
    bool ShouldAllChildObjectsBeDisplaced = false;
    int DiffeerenceBetweenPositionsOfText = 15;
    engine::Ref<engine::PointerEventTable> ThisEventTrigger;
    engine::Ref<engine::Image> ThisImage;
    std::vector<engine::Ref<engine::GameObject>> RectElementsOfChildObjectsOfThisButton;

    void Awake() override;
    void Start() override;

  private:
    void MakeStateColorsWhite();
    void CollectMovedChildren();
    void ShowPressed();
    void ShowReleased();
    void ShowState(const engine::Sprite& picture, float textShift);
};

}  // namespace game

/*
 * Assembles a tappable ring in code and wraps the building function in a named template, with one
 * image serving as both the visible picture and the button's target graphic.
 */
#include "content/board/LandingMarkTemplate.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"

namespace content {

namespace {
// A board cell is 72 units.
constexpr float kLandingMarkSize = 84.0f;

void BuildLandingMark(engine::GameObject& root) {
    // 84 against a cell's 72 leaves 6 units showing on each side.
    root.transform().SetSizeDelta({kLandingMarkSize, kLandingMarkSize});
    auto* ring = root.AddComponent<engine::Image>();
    ring->sprite = engine::Sprite::Load("landing_mark");
    ring->preserveAspect = true;
    auto* button = root.AddComponent<engine::Button>();
    button->targetGraphic = ring;
}
}  // namespace

engine::Template MakeLandingMarkTemplate() {
    return engine::Template("LandingMark", BuildLandingMark);
}

}  // namespace content
